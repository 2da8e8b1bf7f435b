// SPDX-License-Identifier: Apache-2.0
// The zone on the designed line and in the settings file: the offset or abbreviation after
// the time (the fast UTF-8 writer against the UTF-16 line, and nothing at all without a zone),
// [TimeFormatTab] ZoneShown and [Settings] TimeZone written only where the file means
// another, [Schedule] Until's offset, the schedule's working-time figure on the zone's clock,
// and the next change of the clocks the examples show.
#include "ScratchIniTest.h"
#include "Zones.h"
#include "engine/format/FormatChoices.h"
#include "engine/format/Utf8Line.h"
#include "engine/run/StampRun.h"
#include "engine/schedule/ScheduleReport.h"
#include "engine/schedule/ScheduleSettings.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/ZoneSetting.h"
#include "engine/time/WholeSeconds.h"
#include "engine/time/ZoneRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace horalog;

namespace {

// The line of an instant in zone, as the UTF-8 writer makes it and as the UTF-16 line does.
struct BothLines {
    std::string utf8;
    QString utf16;
};
BothLines LinesAt(const StampFormat &format, const ZoneRules *zone, std::int64_t instant) {
    const ZoneReading reading = zone ? zone->ReadingOf(instant) : ZoneReading{};
    const TDateTime shown = StampFromSeconds(instant + reading.offset);
    Utf8LineFormat lines(format, FormatSettings::UsEnglish());
    lines.SetZone(zone ? &reading : nullptr);
    std::string buffer(static_cast<std::size_t>(lines.Room()), '\0');
    const char *end = lines.Write(buffer.data(), shown);
    return {std::string(static_cast<const char *>(buffer.data()), end),
            format.Line(shown, FormatSettings::UsEnglish(), zone ? &reading : nullptr)};
}

StampFormat DesignedWith(ZonePart part) {
    FormatChoices choices = DefaultSettings().format;
    choices.zonePart = part;
    return StampFormatOf(choices);
}

TEST(ZoneLines, OffsetOrAbbreviationAfterTheTimeAcrossBothChanges) {
    const ZoneRules berlin = Zone("Europe/Berlin");
    const ZoneRules kathmandu = Zone("Asia/Kathmandu");
    struct Case {
        const char *why;
        const ZoneRules *zone;
        ZonePart part;
        std::int64_t instant; // as Berlin's reading at its winter offset, less that offset
        const char *line;
    };
    // 2050-03-27 01:00 UTC the clocks go from 02:00 to 03:00; 2050-10-30 01:00 UTC from 03:00 to 02:00.
    const std::int64_t spring = Reading(2050, 3, 27, 1);
    const std::int64_t autumn = Reading(2050, 10, 30, 1);
    const Case cases[] = {
        {"before the spring change", &berlin, ZonePart::Offset, spring - 60,
         ">>>>>[comment]<<<<< - name (01:59:00 +01:00/03-27-50)"},
        {"the jump: the next minute is 03:00", &berlin, ZonePart::Offset, spring,
         ">>>>>[comment]<<<<< - name (03:00:00 +02:00/03-27-50)"},
        {"the first pass of the repeated hour", &berlin, ZonePart::Abbreviation, autumn - 1800,
         ">>>>>[comment]<<<<< - name (02:30:00 CEST/10-30-50)"},
        {"its second pass", &berlin, ZonePart::Abbreviation, autumn + 1800,
         ">>>>>[comment]<<<<< - name (02:30:00 CET/10-30-50)"},
        {"a quarter-hour offset", &kathmandu, ZonePart::Offset, spring,
         ">>>>>[comment]<<<<< - name (06:45:00 +05:45/03-27-50)"},
        {"without a zone the part shows nothing", nullptr, ZonePart::Offset, spring,
         ">>>>>[comment]<<<<< - name (01:00:00/03-27-50)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const BothLines lines = LinesAt(DesignedWith(c.part), c.zone, c.instant);
        EXPECT_EQ(lines.utf8, c.line);
        EXPECT_EQ(lines.utf16, QString::fromUtf8(c.line));
    }
}

// Without a zone a line designed with a zone part is the designed line, byte for byte, in
// every place the time element can stand.
TEST(ZoneLines, WithoutAZoneTheLineIsAsItWas) {
    for (const std::int32_t first : {kNoElement, kTimeElement, kDateElement, kNeitherElement})
        for (const std::int32_t last : {kNoElement, kTimeElement, kDateElement}) {
            StampFormat plain = DesignedWith(ZonePart::None);
            plain.line.firstElement = first;
            plain.line.lastElement = last;
            for (const ZonePart part : {ZonePart::Offset, ZonePart::Abbreviation}) {
                StampFormat zoned = plain;
                zoned.zonePart = part;
                const std::int64_t instant = Reading(2057, 8, 9, 16, 0);
                EXPECT_EQ(LinesAt(zoned, nullptr, instant).utf8, LinesAt(plain, nullptr, instant).utf8);
            }
        }
}

class ZoneSettingsFile : public ScratchIniTest {};

// A file that says nothing of the zone keeps its bytes through a save that changes nothing;
// a part picked is written, read back by the one reader both programs use, and unpicked again.
TEST_F(ZoneSettingsFile, ZoneShownWrittenOnlyWhenItMeansAnother) {
    const QByteArray held = "[Settings]\r\nQty=20\r\n";
    Put(held);
    SettingsValue value = DefaultSettings();
    {
        ProfileFile file(Path());
        SaveSettingsFile(file, LoadSettingsFile(file).value);
    }
    EXPECT_FALSE(Bytes().contains("ZoneShown")) << Bytes().toStdString();
    for (const ZonePart part : {ZonePart::Abbreviation, ZonePart::Offset, ZonePart::None}) {
        value.format.zonePart = part;
        {
            ProfileFile file(Path());
            SaveSettingsFile(file, value);
        }
        EXPECT_EQ(LoadSettingsFile(ProfileFile(Path())).value.format.zonePart, part);
    }
    EXPECT_TRUE(Bytes().contains("ZoneShown=\r\n")) << Bytes().toStdString();
    // The same meaning in other letters is left as written.
    Put("[TimeFormatTab]\nZoneShown= Offset\n");
    value.format.zonePart = ZonePart::Offset;
    ProfileFile file(Path());
    SaveZonePart(file, ZonePart::Offset);
    EXPECT_EQ(Bytes(), QByteArray("[TimeFormatTab]\nZoneShown= Offset\n"));
}

TEST_F(ZoneSettingsFile, TimeZoneWrittenOnlyWhenItMeansAnother) {
    struct Case {
        const char *why;
        const char *held;
        const char *picked;
        const char *after;
    };
    const Case cases[] = {
        {"no key, no zone", "[Settings]\nQty=20\n", "", "[Settings]\nQty=20\n"},
        {"the same name with blanks", "[Settings]\nTimeZone= Europe/Berlin \n", "Europe/Berlin",
         "[Settings]\nTimeZone= Europe/Berlin \n"},
        // The window makes its runs without a zone then, and keeps the user's text.
        {"a name the database lacks, no zone picked", "[Settings]\nTimeZone=Mars/Olympus\n", "",
         "[Settings]\nTimeZone=Mars/Olympus\n"},
        {"another zone picked", "[Settings]\nTimeZone=Europe/Berlin\n", "America/New_York",
         "[Settings]\nTimeZone=America/New_York\n"},
        {"none picked", "[Settings]\nTimeZone=Europe/Berlin\n", "", "[Settings]\nTimeZone=\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        Put(c.held);
        ProfileFile file(Path());
        SaveZoneSetting(file, QString::fromLatin1(c.picked));
        EXPECT_EQ(Bytes(), QByteArray(c.after));
    }
}

// [Schedule] Until keeps the offset it was given with, and writes it back as it read it.
TEST_F(ZoneSettingsFile, UntilKeepsItsOffset) {
    struct Case {
        const char *until;
        std::optional<int> offset;
        const char *written;
    };
    const Case cases[] = {
        {"2050-10-30T02:30:00+01:00", 3600, "2050-10-30T02:30:00+01:00"},
        {"2050-10-30T02:30-0330", -12600, "2050-10-30T02:30:00-03:30"},
        {"2050-10-30T00:00Z", 0, "2050-10-30T00:00:00+00:00"},
        {"2050-10-30T02:30:00", std::nullopt, "2050-10-30T02:30:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.until);
        Put(QByteArray("[Schedule]\nUntil=") + c.until + "\n");
        const ScheduleSettingsRead read = ReadScheduleSettings(ProfileFile(Path()));
        ASSERT_TRUE(read.fault.isEmpty()) << read.fault.toStdString();
        EXPECT_EQ(read.value.untilOffset, c.offset);
        ProfileFile file(Path());
        WriteScheduleSettings(file, read.value);
        EXPECT_TRUE(Bytes().contains(QByteArray("Until=") + c.written + "\n")) << Bytes().toStdString();
    }
}

// The figure counts elapsed time in the zone's ranges: 01:00-04:00 holds two hours on the night
// the clocks go forward and four on the night they go back.
TEST(ZoneScheduleFit, WorkingTimeInTheZone) {
    const ZoneRules berlin = Zone("Europe/Berlin");
    Schedule schedule;
    schedule.days = std::get<WeekDays>(ParseDays(QStringLiteral("all")));
    schedule.hours = std::get<WeekHours>(ParseHours(QStringLiteral("01:00-04:00")));
    GeneratorInputs gaps;
    struct Case {
        int month;
        int day;
        const char *figure;
    };
    for (const Case &c : {Case{3, 27, "2 h"}, Case{10, 30, "4 h"}, Case{6, 1, "3 h"}}) {
        SCOPED_TRACE(c.figure);
        const TDateTime start = StampFromSeconds(Reading(2050, c.month, c.day));
        schedule.until = StampFromSeconds(Reading(2050, c.month, c.day, 12));
        const ZonedRun zoned = ZonedRunTo({&berlin, false}, StartInstant(berlin, start), schedule.until, std::nullopt);
        const ScheduleFit fit = MeasureScheduleFit(schedule, gaps, 1, RunStart{start, false}, &zoned);
        EXPECT_TRUE(fit.workingTime.endsWith(QStringLiteral(": %1.").arg(QString::fromLatin1(c.figure))))
            << fit.workingTime.toStdString();
        // Without the zone the same readings hold three hours.
        EXPECT_TRUE(MeasureScheduleFit(schedule, gaps, 1, RunStart{start, false}).workingTime.endsWith(": 3 h."));
    }
}

TEST(ZoneExamples, NextChangeOfTheClocks) {
    const ZoneRules berlin = Zone("Europe/Berlin");
    const std::int64_t year = std::int64_t{366} * 86400;
    // 2057-08-09: the next change is the autumn one, 2057-10-28 01:00 UTC.
    EXPECT_EQ(berlin.NextChange(Reading(2057, 8, 9), Reading(2057, 8, 9) + year), Reading(2057, 10, 28, 1));
    // Just at a change: the one after it.
    EXPECT_EQ(berlin.NextChange(Reading(2057, 10, 28, 1), Reading(2057, 10, 28) + year), Reading(2058, 3, 31, 1));
    // A zone of one offset has none; nor has a span too short.
    EXPECT_EQ(Zone("UTC").NextChange(Reading(2057, 8, 9), Reading(2057, 8, 9) + year), std::nullopt);
    EXPECT_EQ(berlin.NextChange(Reading(2057, 8, 9), Reading(2057, 9, 1)), std::nullopt);
    // A list entry carries the zone's offset at the instant asked.
    bool found = false;
    for (const ZoneRules::NamedOffset &zone : ZoneRules::NamesWithOffsets(Reading(2057, 1, 1)))
        if (zone.name == QStringLiteral("Asia/Kolkata")) {
            found = true;
            EXPECT_EQ(zone.offset, 19800);
        }
    EXPECT_TRUE(found);
}

} // namespace
