// SPDX-License-Identifier: Apache-2.0
// The element names, in one table.
#include "engine/format/ElementNames.h"
#include "engine/program/Language.h"

#include "engine/format/StampFormat.h"

namespace horalog {

namespace {

// Ties each element's item index to its English caption, and derives the captions, the lookup and
// the word lists from that one table. Only the captions are translated; lookup and words stay
// English in any language.
struct ElementName {
    std::int32_t index;
    const char *caption; // English: the words of the command line; the window shows their translation
};

// Rows must stay in item index order, because ElementCaptions returns the captions without their
// indexes.
constexpr ElementName kElementNames[] = {
    {kTimeElement, QT_TRANSLATE_NOOP("Format", "Time")},
    {kDateElement, QT_TRANSLATE_NOOP("Format", "Date")},
    {kNeitherElement, QT_TRANSLATE_NOOP("Format", "Neither")},
};

} // namespace

QStringList ElementCaptions() {
    QStringList captions;
    for (const ElementName &element : kElementNames)
        captions << translate("Format", element.caption);
    return captions;
}

// The whole name must match: "DATE" gives kDateElement, "dat" gives nullopt.
std::optional<std::int32_t> ElementNamed(QStringView name) {
    for (const ElementName &element : kElementNames)
        if (name.compare(QString::fromUtf8(element.caption), Qt::CaseInsensitive) == 0)
            return element.index;
    return std::nullopt;
}

QStringList ElementWords() {
    QStringList words;
    for (const ElementName &element : kElementNames)
        words << QString::fromUtf8(element.caption).toLower();
    return words;
}

QString ElementNameList() {
    // takeLast needs a non-empty table; it leaves "time" and "date" to be joined before "neither".
    QStringList words = ElementWords();
    const QString last = words.takeLast();
    return translate("Format", "%1 or %2").arg(words.join(QStringLiteral(", ")), last);
}

} // namespace horalog
