// The element names, in one table.
#include "engine/ElementNames.h"

#include "engine/StampFormat.h"

namespace horalog {

namespace {

// One table feeds the caption list, the lookup by name and the joined list of names, so an entry
// added here reaches all three.
struct ElementName {
    std::int32_t index;
    const char16_t *caption;
};

constexpr ElementName kElementNames[] = {
    {kTimeElement, u"Time"},
    {kDateElement, u"Date"},
    {kNeitherElement, u"Neither"},
};

QString Word(const ElementName &element) { return QString::fromUtf16(element.caption).toLower(); }

} // namespace

QStringList ElementCaptions() {
    QStringList captions;
    for (const ElementName &element : kElementNames)
        captions << QString::fromUtf16(element.caption);
    return captions;
}

// The match is case-sensitive against the lowercased caption: "time" is found, "Time" gives
// nullopt.
std::optional<std::int32_t> ElementNamed(QStringView name) {
    for (const ElementName &element : kElementNames)
        if (name == Word(element))
            return element.index;
    return std::nullopt;
}

QString ElementNameList() {
    QStringList words;
    for (const ElementName &element : kElementNames)
        words << Word(element);
    // Taken off before the join, so the result reads "time, date or neither"; takeLast needs a
    // non-empty table.
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace horalog
