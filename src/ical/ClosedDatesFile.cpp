// SPDX-License-Identifier: Apache-2.0
// Reading a file of closed dates: the text form here, a calendar through the reader given.
#include "ical/ClosedDatesFile.h"

#include "engine/io/TextCodec.h"
#include "engine/io/WholeFile.h"

namespace horalog {

namespace {

// Whether a file's text is iCalendar: it starts with BEGIN:VCALENDAR after blanks.
bool StartsCalendar(const QString &text) {
    return QStringView(text).left(64).trimmed().startsWith(QLatin1String("BEGIN:VCALENDAR"), Qt::CaseInsensitive);
}

// The closed dates of a file's text: a calendar's within horizon, else the text form's.
Parsed<ClosedDatesImport> ParseClosedDatesText(const QString &text, DateSpan horizon, CalendarReader calendar) {
    if (StartsCalendar(text))
        return calendar(text, horizon);
    Parsed<ClosedDates> closed = ParseClosedDatesLines(text);
    if (QString *fault = std::get_if<QString>(&closed))
        return std::move(*fault);
    return ClosedDatesImport{std::get<ClosedDates>(std::move(closed)), false};
}

} // namespace

Parsed<ClosedDates> DatesOf(Parsed<ClosedDatesImport> read) {
    if (QString *fault = std::get_if<QString>(&read))
        return std::move(*fault);
    return std::get<ClosedDatesImport>(std::move(read)).dates;
}

bool IsICalendar(const QByteArray &bytes) { return StartsCalendar(DecodeFileText(bytes)); }

Parsed<ClosedDates> ParseClosedDatesFile(const QByteArray &bytes, DateSpan horizon, CalendarReader calendar) {
    return DatesOf(ParseClosedDatesText(DecodeFileText(bytes), horizon, calendar));
}

Parsed<ClosedDatesImport> ReadClosedDatesImport(const QString &path, DateSpan runHorizon, CalendarReader calendar) {
    const WholeFile file = ReadWholeFile(path, kMaxClosedDatesFileSize);
    if (file.status != WholeFile::Status::Read)
        return QStringLiteral("'%1': %2").arg(path, WholeFileFault(file.status, kMaxClosedDatesFileSize));
    const QString text = DecodeFileText(file.bytes);
    // Events that do not repeat close their dates wherever they lie; rules are followed over
    // the run's horizon alone, to check them.
    Parsed<ClosedDatesImport> read = ParseClosedDatesText(text, runHorizon, calendar);
    if (const auto *import = std::get_if<ClosedDatesImport>(&read); import && !import->repeats && StartsCalendar(text))
        read = calendar(text, DateSpan{kMinDayNumber, kMaxDayNumber});
    if (const QString *fault = std::get_if<QString>(&read))
        return QStringLiteral("'%1': %2").arg(path, *fault);
    return read;
}

Parsed<ClosedDates> ReadClosedDatesFile(const QString &path, DateSpan horizon, CalendarReader calendar) {
    const WholeFile file = ReadWholeFile(path, kMaxClosedDatesFileSize);
    if (file.status != WholeFile::Status::Read)
        return QStringLiteral("'%1': %2").arg(path, WholeFileFault(file.status, kMaxClosedDatesFileSize));
    Parsed<ClosedDates> closed = ParseClosedDatesFile(file.bytes, horizon, calendar);
    if (const QString *fault = std::get_if<QString>(&closed))
        return QStringLiteral("'%1': %2").arg(path, *fault);
    return closed;
}

} // namespace horalog
