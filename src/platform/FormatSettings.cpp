// Regional settings for the date formatter and parser.
#include "platform/FormatSettings.h"

#include <optional>

namespace horalog {

// Holds one set of settings for the whole program, made through FromLocale on first use unless
// SetCurrentFormatSettings has stored one before. The name lists begin with January and Sunday, so
// month 1 and Sunday are both at index 0.
FormatSettings FormatSettings::UsEnglish() {
    FormatSettings s;
    s.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    s.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
    s.shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    s.longDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return s;
}

FormatSettings FormatSettings::FromLocale(const QLocale &locale) {
    if (locale.language() == QLocale::C)
        return UsEnglish();
    return UsEnglish(); // TODO: read the locale's own conventions
}

// The first d, m or y in either case decides: "yyyy-mm-dd" gives YMD. A format without these
// letters counts as MDY.
DateOrder ShortDateOrder(const FormatSettings &settings) {
    for (QChar c : settings.shortDateFormat) {
        switch (c.toUpper().unicode()) {
        case u'D': return DateOrder::DMY;
        case u'Y': return DateOrder::YMD;
        case u'M': return DateOrder::MDY;
        default: break;
        }
    }
    return DateOrder::MDY;
}

namespace {
std::optional<FormatSettings> &Current() {
    // Being local, it is constructed on the first call, whichever file makes it.
    static std::optional<FormatSettings> current;
    return current;
}
} // namespace

// The reference is to the shared store, so a later SetCurrentFormatSettings changes what its
// holder sees.
const FormatSettings &CurrentFormatSettings() {
    if (!Current())
        Current() = FormatSettings::FromLocale(QLocale::system());
    return *Current();
}

void SetCurrentFormatSettings(const FormatSettings &settings) { Current() = settings; }

} // namespace horalog
