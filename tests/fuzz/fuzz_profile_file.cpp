// SPDX-License-Identifier: Apache-2.0
// Fuzzes the settings file: any file content, every key read with its encoding, one key
// written and read back.
// Input: one byte choosing the key to write (the byte modulo the number of keys) and the form
// of the file (the byte divided by it: as it stands, UTF-16 LE or BE with a byte order mark,
// LF turned into CR or into CR CR LF), the value's bytes up to a NUL (a text as UTF-8; the
// first bytes of it for a boolean, an integer or a date), then the file's bytes.
// Properties: no crash and no failure other than a stored date the parser refuses; a value
// read is at most kMaxProfileValueLength characters; the settings loaded from any file keep
// every number within its bounds; the written value reads back, also from a fresh reading of
// the file (a text as its first line); the file keeps its encoding, and every line of it but
// the key's own survives, in order; writing the same value again leaves the file alone; a
// batch stores the same bytes; a file one byte past the size limit is neither read nor
// written, a write that would pass the limit is refused and leaves the file alone, and one
// that reaches it exactly is made.
#include "FuzzSupport.h"

#include "engine/program/Errors.h"
#include "engine/settings/IniValues.h"
#include "engine/settings/ProfileFile.h"
#include "engine/settings/SettingsFile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUtf8StringView>

using namespace horalog;
using horalog::fuzz::Check;

namespace {

qsizetype Characters(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return count;
}

QByteArray ReadAll(const QString &path) {
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly), "the settings file can be read back");
    return file.readAll();
}

void WriteAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
          "the input can be written to a file");
}

void ReadEveryKey(const ProfileFile &file) {
    for (const Setting &s : kSettings)
        if (const std::optional<QString> value = file.ReadValue(View(s.section), View(s.key)))
            Check(Characters(*value) <= kMaxProfileValueLength, "a value read is cut at the length limit", *value);
    // Every reading rule at once; a stored date the parser refuses is reported, not thrown.
    const SettingsValue v = LoadSettingsFile(file).value;
    for (const Setting &s : kSettings) {
        if (const auto *p = std::get_if<PositionField>(&s.field))
            Check(p->field.Of(v) >= p->minimum &&
                      (p->field.Of(v) <= p->maximum || p->field == &GeneratorInputs::minBetween),
                  "a loaded position is within its bounds", QString::number(p->field.Of(v)));
        if (const auto *e = std::get_if<ElementField>(&s.field))
            Check(v.format.line.*e->field >= e->minimum && v.format.line.*e->field <= e->maximum,
                  "a loaded element is within its bounds", QString::number(v.format.line.*e->field));
    }
    Check(GapsInOrder(v.generator), "the loaded minimum gap is at most the maximum");
    Check(v.startDate >= *EncodeDate(1900, 1, 1) && v.startDate <= *EncodeDate(9999, 12, 31),
          "the loaded start date is one the date picker offers", QString::number(v.startDate));
}

// Writes the setting from the value's bytes and checks that it reads back.
void WriteAndReadBack(ProfileFile &file, const Setting &s, const QByteArray &value) {
    const QAnyStringView section = View(s.section), key = View(s.key);
    std::int32_t number = 0;
    std::memcpy(&number, value.constData(), std::min<std::size_t>(sizeof number, value.size()));
    switch (TypeOf(s)) {
    case SettingType::Boolean: {
        const bool on = number & 1;
        WriteBool(file, section, key, on);
        Check(ReadBool(file, section, key, !on) == on, "a boolean reads back");
        break;
    }
    case SettingType::Integer:
        WriteInteger(file, section, key, number);
        Check(ReadInteger(file, section, key, number ^ 1) == number, "an integer reads back", QString::number(number));
        break;
    case SettingType::Text: {
        const QString text = QString::fromUtf8(value);
        WriteText(file, section, key, text);
        const QString expected = FirstLine(text).toString();
        const QString read = file.ReadString(section, key, QStringLiteral("(missing)"));
        // Only the length limit may shorten the first line.
        Check(read == expected || (Characters(read) == kMaxProfileValueLength && expected.startsWith(read)),
              "a text reads back as its first line", read + QStringLiteral(" | expected ") + expected);
        break;
    }
    case SettingType::Date: {
        const auto span = static_cast<std::uint32_t>(kMaxDayNumber - kMinDayNumber + 1);
        const TDateTime date = kMinDayNumber + static_cast<std::int32_t>(static_cast<std::uint32_t>(number) % span);
        WriteDate(file, section, key, date);
        Check(ReadDate(file, section, key, *EncodeDate(2050, 1, 1)) == date, "a date reads back",
              QString::number(date));
        break;
    }
    }
}

// A file's text as units to compare line by line: a UTF-8 file byte for byte (as Latin-1), a
// UTF-16 file unit for unit between its byte order mark and an odd last byte, which belongs
// to no line and stays last.
struct FileText {
    QString units;
    bool utf16 = false;
    QByteArray bom;
    QByteArray oddByte;
};

FileText TextOf(const QByteArray &bytes) {
    const bool le = bytes.startsWith("\xFF\xFE"), be = bytes.startsWith("\xFE\xFF");
    if (!le && !be)
        return {QString::fromLatin1(bytes), false, {}};
    FileText text{{}, true, bytes.first(2)};
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        text.units += QChar(le ? char16_t(first | second << 8) : char16_t(first << 8 | second));
    }
    if (bytes.size() % 2)
        text.oddByte = bytes.last(1);
    return text;
}

// The file's lines, each with its line end (CR LF, LF or a lone CR; the last line may have none).
QList<QStringView> Lines(QStringView text) {
    QList<QStringView> lines;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        if (end < text.size())
            end += text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1;
        lines.append(text.sliced(pos, end - pos));
        pos = end;
    }
    return lines;
}

bool EndsLine(QStringView line) { return line.endsWith(u'\n') || line.endsWith(u'\r'); }

// A line kept as it was. A last line without a line end may gain one; a file that holds
// nothing but a byte order mark has no line yet, and the first follows it.
bool Kept(QStringView old, QStringView now, const FileText &file) {
    if (old == now)
        return true;
    if (EndsLine(old) || !now.startsWith(old))
        return false;
    const QStringView added = now.sliced(old.size());
    const QString bom = file.utf16 ? QStringLiteral("\uFEFF") : QStringLiteral("\u00EF\u00BB\u00BF");
    return added == u"\n" || added == u"\r\n" || added == u"\r" || old == bom;
}

// "key =" after optional blanks, the name compared case-insensitively as the reader does.
bool IsKeyLine(QStringView line, std::string_view key, const FileText &file) {
    const QStringView trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals <= 0)
        return false;
    const QStringView name = trimmed.first(equals).trimmed();
    const QString decoded = file.utf16 ? name.toString() : QString::fromUtf8(name.toLatin1());
    return QAnyStringView::compare(decoded, View(key), Qt::CaseInsensitive) == 0;
}

// The file keeps its encoding, and every line of before is in after, in order, except at
// most the key's own line; lines may only be added. Kept leading and trailing lines are
// matched first; what remains of before must then be that one line at the most.
void CheckForeignContentKept(const QByteArray &before, const QByteArray &after, std::string_view key) {
    const FileText oldText = TextOf(before), newText = TextOf(after);
    Check(oldText.bom == newText.bom || before.isEmpty(), "the file keeps its encoding");
    Check(oldText.oddByte == newText.oddByte, "an odd last byte of a UTF-16 file stays last");
    const QList<QStringView> old = Lines(oldText.units), now = Lines(newText.units);
    qsizetype head = 0;
    while (head < old.size() && head < now.size() && Kept(old[head], now[head], oldText))
        ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           Kept(old[old.size() - 1 - tail], now[now.size() - 1 - tail], oldText))
        ++tail;
    const qsizetype removed = old.size() - head - tail;
    const QString where = QStringLiteral("line %1 of %2").arg(head + 1).arg(old.size());
    Check(removed <= 1, "the other lines of the file survive in order", where);
    if (removed == 1)
        Check(IsKeyLine(old[head], key, oldText), "only the key's own line is changed", where);
}

// The file in the form the input chose.
QByteArray InForm(int form, QByteArray bytes) {
    switch (form) {
    case 1:
    case 2: {
        QStringEncoder utf16(form == 1 ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        return (form == 1 ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) +
               QByteArray(utf16.encode(QString::fromUtf8(bytes)));
    }
    case 3: return bytes.replace('\n', '\r');
    case 4: return bytes.replace("\n", "\r\r\n");
    default: return bytes;
    }
}

bool WriteRefused(ProfileFile &file, const Setting &setting, const QByteArray &value) {
    try {
        WriteAndReadBack(file, setting, value);
    } catch (const FileError &) {
        return true;
    }
    return false;
}

// The size limit, at one byte below what the file or the write needs, and exactly there.
void CheckSizeLimit(const QString &path, const Setting &setting, const QByteArray &value, const QByteArray &before,
                    const QByteArray &after) {
    if (!before.isEmpty()) {
        WriteAll(path, before);
        ProfileFile past(path, before.size() - 1);
        for (const Setting &s : kSettings)
            Check(!past.ReadValue(View(s.section), View(s.key)), "a file past the size limit reads as none");
        Check(WriteRefused(past, setting, value), "a file past the size limit is not written");
        Check(ReadAll(path) == before, "a file past the size limit is left alone");
    }
    if (after != before) {
        WriteAll(path, before);
        ProfileFile tight(path, after.size() - 1);
        Check(WriteRefused(tight, setting, value), "a write past the size limit is refused");
        Check(ReadAll(path) == before, "a refused write leaves the file alone");
    }
    WriteAll(path, before);
    ProfileFile exact(path, std::max(before.size(), after.size()));
    WriteAndReadBack(exact, setting, value);
    Check(ReadAll(path) == after, "a write that reaches the size limit is made");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("fuzz.INI"));
    fuzz::InputReader input(data, size);
    const std::uint8_t choice = input.Byte();
    const Setting &setting = kSettings[choice % kSettings.size()];
    const QByteArray value = input.UntilNul();
    const QByteArray before = InForm(int(choice / kSettings.size()), input.Rest());
    WriteAll(path, before);

    ProfileFile file(path);
    ReadEveryKey(file);
    WriteAndReadBack(file, setting, value);
    const QByteArray after = ReadAll(path);
    CheckForeignContentKept(before, after, setting.key);
    const QAnyStringView section = View(setting.section), key = View(setting.key);
    Check(ProfileFile(path).ReadValue(section, key) == file.ReadValue(section, key),
          "a fresh reading of the file sees what was written");

    WriteAndReadBack(file, setting, value);
    Check(ReadAll(path) == after, "writing the same value again leaves the file alone");

    // The same write inside a batch, as the settings save makes it, stores the same bytes.
    WriteAll(path, before);
    file.BeginBatch();
    WriteAndReadBack(file, setting, value);
    file.CommitBatch();
    Check(ReadAll(path) == after, "a batch stores what a single write stores");

    CheckSizeLimit(path, setting, value, before, after);
    return 0;
}
