// SPDX-License-Identifier: Apache-2.0
// The completion writers.
#include "docs/Completions.h"

#include <QStringList>

namespace horalog {

namespace {

// text in a shell's single quotes: bash and zsh close the quotes around an escaped quote.
QString SingleQuoted(const QString &text) {
    QString quoted = text;
    // The copy is changed in place and then wrapped, so it's becomes 'it'\''s': the quotes close,
    // an escaped quote follows, and they open again.
    return u'\'' + quoted.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// text in fish's single quotes, where \' and \\ are escapes.
QString FishQuoted(const QString &text) {
    QString quoted = text;
    // Backslashes are doubled before the quotes are escaped; the other way round, the backslash
    // put before a quote would itself be doubled and the quote would end the string.
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + quoted + u'\'';
}

// The program's name as a shell function's: "horalog-cli" gives "_horalog_cli".
QString FunctionName(const QString &program) {
    QString name = program;
    return u'_' + name.replace(u'-', u'_');
}

// The line starts with "#", a comment in each of the three shells, and ends with its own line
// break, so a writer can append the script straight after it.
QString Header(const QString &shell, const CommandLineDescription &command) {
    return QStringLiteral("# %1 completion for %2, written by horalog-docs from the program's option table.\n")
        .arg(shell, command.program);
}

// Words for a command line, each in single quotes.
QString QuotedWords(const QStringList &words) {
    QStringList quoted;
    for (const QString &word : words)
        quoted << SingleQuoted(word);
    return quoted.join(u' ');
}

// The command that prints the values of a ValueKind::Listed option, one a line.
QString ListCommand(const CommandLineDescription &command, const Option &option) {
    return command.program + QStringLiteral(" --") + option.listedBy;
}

} // namespace

QString BashCompletion(const CommandLineDescription &command) {
    QStringList names;
    QStringList files;
    QStringList optionalFiles; // a file that may be left out: after them an option may follow
    QStringList atFiles;
    QStringList others;
    QString words;
    for (const Option &option : command.options) {
        QStringList spellings{option.Name()};
        if (!option.shortName.isNull())
            spellings << QStringLiteral("-") + option.shortName;
        names << spellings;
        if (option.valueName.isEmpty())
            continue;
        if (option.valueKind == ValueKind::File)
            (option.valueIfAbsent ? optionalFiles : files) << spellings;
        else if (option.valueKind == ValueKind::AtFile)
            atFiles << spellings;
        else if (option.valueKind == ValueKind::Word)
            // The words in any case, as the program takes them: what is typed matches in lower case.
            words += QStringLiteral("    %1) COMPREPLY=($(compgen -W %2 -- \"${cur,,}\")) ;;\n")
                         .arg(spellings.join(u'|'), SingleQuoted(option.words.join(u' ')));
        else if (option.valueKind == ValueKind::Listed)
            words += QStringLiteral("    %1) COMPREPLY=($(compgen -W \"$(%2 2>/dev/null)\" -- \"$cur\")) ;;\n")
                         .arg(spellings.join(u'|'), ListCommand(command, option));
        else
            others << spellings;
    }
    const QString function = FunctionName(command.program);
    QString script = Header(QStringLiteral("bash"), command);
    // The paths that complete $2, each after $1; a folder's with a slash and, alone, no space
    // after it, so that the path goes on. Read a line each, so that a name may hold blanks.
    script +=
        QStringLiteral("%1_paths() {\n"
                       "  local path\n"
                       "  while IFS= read -r path; do\n"
                       "    [[ -d $path ]] && path+=/\n"
                       "    COMPREPLY+=(\"$1$path\")\n"
                       "  done < <(compgen -f -- \"$2\")\n"
                       "  [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == */ ]] && compopt -o nospace 2>/dev/null\n"
                       "  return 0\n"
                       "}\n")
            .arg(function);
    script += QStringLiteral("%1() {\n").arg(function);
    script += QStringLiteral("  local cur=${COMP_WORDS[COMP_CWORD]} option=${COMP_WORDS[COMP_CWORD-1]}\n"
                             "  # --name=value: bash splits the word at \"=\", so the value follows a word \"=\".\n"
                             "  if [[ $cur == = ]]; then\n"
                             "    cur=\n"
                             "  elif [[ $option == = ]] && ((COMP_CWORD >= 2)); then\n"
                             "    option=${COMP_WORDS[COMP_CWORD-2]}\n"
                             "  fi\n"
                             "  COMPREPLY=()\n"
                             "  case $option in\n");
    if (!files.isEmpty())
        script += QStringLiteral("    %1)\n"
                                 "      compopt -o filenames 2>/dev/null\n"
                                 "      %2_paths '' \"$cur\" ;;\n")
                      .arg(files.join(u'|'), function);
    if (!optionalFiles.isEmpty())
        script += QStringLiteral("    %1)\n"
                                 "      if [[ $cur == -?* ]]; then\n"
                                 "        COMPREPLY=($(compgen -W %2 -- \"$cur\"))\n"
                                 "      else\n"
                                 "        compopt -o filenames 2>/dev/null\n"
                                 "        %3_paths '' \"$cur\"\n"
                                 "      fi ;;\n")
                      .arg(optionalFiles.join(u'|'), SingleQuoted(names.join(u' ')), function);
    // After "@" the file names, each with the "@" before it.
    if (!atFiles.isEmpty())
        script += QStringLiteral("    %1)\n"
                                 "      [[ $cur == @* ]] && %2_paths @ \"${cur#@}\" ;;\n")
                      .arg(atFiles.join(u'|'), function);
    script += words;
    if (!others.isEmpty())
        script += QStringLiteral("    %1) ;; # a value of its own: nothing to offer\n").arg(others.join(u'|'));
    script += QStringLiteral("    *)\n"
                             "      [[ $cur == -* ]] && COMPREPLY=($(compgen -W %1 -- \"$cur\")) ;;\n"
                             "  esac\n"
                             "}\n"
                             "complete -F %2 %3\n")
                  .arg(SingleQuoted(names.join(u' ')), function, command.program);
    return script;
}

QString ZshCompletion(const CommandLineDescription &command) {
    QString script = QStringLiteral("#compdef %1\n").arg(command.program) + Header(QStringLiteral("zsh"), command);
    // The words in any case, as the program takes them; the matcher is out of the options'
    // specs, whose braces would end the action that holds it.
    script += QStringLiteral("%1_words() { compadd -M 'm:{[:lower:][:upper:]}={[:upper:][:lower:]}' -- \"$@\" }\n")
                  .arg(FunctionName(command.program));
    script += QStringLiteral("_arguments -s -S");
    for (const Option &option : command.options) {
        QString explanation = OptionSummary(option);
        explanation.replace(u'\\', QStringLiteral("\\\\"))
            .replace(u'[', QStringLiteral("\\["))
            .replace(u']', QStringLiteral("\\]"));
        const bool takesValue = !option.valueName.isEmpty();
        QString value;
        if (takesValue) {
            const QString action =
                option.valueKind == ValueKind::File     ? QStringLiteral("_files")
                : option.valueKind == ValueKind::AtFile ? QStringLiteral("{compset -P @ && _files}")
                : option.valueKind == ValueKind::Word
                    ? QStringLiteral("{%1_words %2}").arg(FunctionName(command.program), QuotedWords(option.words))
                : option.valueKind == ValueKind::Listed
                    ? QStringLiteral("{compadd -- ${(f)\"$(%1 2>/dev/null)\"}}").arg(ListCommand(command, option))
                    : QStringLiteral(" ");
            // "::" for a value that may be left out.
            value =
                (option.valueIfAbsent ? QStringLiteral("::") : QStringLiteral(":")) + option.valueName + u':' + action;
        }
        const QString longSpec = option.Name() + (takesValue ? QStringLiteral("=") : QString());
        QString spec;
        if (option.shortName.isNull()) {
            spec = SingleQuoted(longSpec + u'[' + explanation + u']' + value);
        } else {
            const QString shortSpec =
                QStringLiteral("-") + option.shortName + (takesValue ? QStringLiteral("+") : QString());
            spec = SingleQuoted(QStringLiteral("(-%1 %2)").arg(option.shortName, option.Name())) +
                   QStringLiteral("{%1,%2}").arg(shortSpec, longSpec) + SingleQuoted(u'[' + explanation + u']' + value);
        }
        script += QStringLiteral(" \\\n  ") + spec;
    }
    return script + u'\n';
}

QString FishCompletion(const CommandLineDescription &command) {
    QString script = Header(QStringLiteral("fish"), command);
    // No file names unless an option takes a file.
    script += QStringLiteral("complete -c %1 -f\n").arg(command.program);
    for (const Option &option : command.options) {
        QString line = QStringLiteral("complete -c %1").arg(command.program);
        if (!option.shortName.isNull())
            line += QStringLiteral(" -s ") + option.shortName;
        line += QStringLiteral(" -l ") + option.longName;
        if (!option.valueName.isEmpty()) {
            if (option.valueKind == ValueKind::File)
                line += option.valueIfAbsent ? QStringLiteral(" -F") : QStringLiteral(" -r -F");
            else if (option.valueKind == ValueKind::AtFile)
                // The word being completed, without "--name=" before it; after "@", the paths.
                line +=
                    QStringLiteral(" -x -a ") +
                    FishQuoted(QStringLiteral("(set -l word (commandline -ct | string replace -r -- '^--[^=]*=' '');"
                                              " string match -q -- '@*' $word;"
                                              " and __fish_complete_path (string sub -s 2 -- $word)"
                                              " | string replace -r -- '^' '@')"));
            else if (option.valueKind == ValueKind::Word)
                line += QStringLiteral(" -x -a ") + FishQuoted(option.words.join(u' '));
            else if (option.valueKind == ValueKind::Listed)
                line += QStringLiteral(" -x -a ") +
                        FishQuoted(QStringLiteral("(%1 2>/dev/null)").arg(ListCommand(command, option)));
            else
                line += QStringLiteral(" -x");
        }
        script += line + QStringLiteral(" -d ") + FishQuoted(OptionSummary(option)) + u'\n';
        // A file that may be left out: fish offers files after "--name=" alone, so the word after
        // "--name" gets them too (an option may stand there instead).
        if (option.valueKind == ValueKind::File && option.valueIfAbsent)
            script += QStringLiteral("complete -c %1 -n %2 -F\n")
                          .arg(command.program, FishQuoted(QStringLiteral("__fish_prev_arg_in ") + option.Name()));
    }
    return script;
}

} // namespace horalog
