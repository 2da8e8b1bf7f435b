// SPDX-License-Identifier: Apache-2.0
// The element names, in one table.
#include "engine/format/ElementNames.h"

#include "engine/format/StampFormat.h"

namespace horalog {

namespace {

struct ElementName {
    std::int32_t index;
    const char16_t *caption;
};

constexpr ElementName kElementNames[] = {
    {kTimeElement, u"Time"},
    {kDateElement, u"Date"},
    {kNeitherElement, u"Neither"},
};

} // namespace

QStringList ElementCaptions() {
    QStringList captions;
    for (const ElementName &element : kElementNames)
        captions << QString::fromUtf16(element.caption);
    return captions;
}

std::optional<std::int32_t> ElementNamed(QStringView name) {
    for (const ElementName &element : kElementNames)
        if (name.compare(QString::fromUtf16(element.caption), Qt::CaseInsensitive) == 0)
            return element.index;
    return std::nullopt;
}

QStringList ElementWords() {
    QStringList words;
    for (const ElementName &element : kElementNames)
        words << QString::fromUtf16(element.caption).toLower();
    return words;
}

QString ElementNameList() {
    QStringList words = ElementWords();
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace horalog
