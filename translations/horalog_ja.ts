<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/gui/Application.cpp" line="+93"/>
        <source>Not enough memory to complete the command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClosedDates</name>
    <message>
        <location filename="../src/ical/ClosedDatesFile.cpp" line="+92"/>
        <source>an event has no start date (DTSTART) within years 1 to 9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>its events make more than %1 closed dates up to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an event repeats more often than daily, or by a rule that cannot be read; closed dates take daily, weekly, monthly and yearly rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an event repeats by a rule that cannot be followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its repeating events would be followed over more than %1 days up to %2; give them an end (UNTIL or COUNT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its repeating events take more than %1 seconds to follow; give them an end (UNTIL or COUNT), or rules that days match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>it is not an iCalendar file that can be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../src/gui/DialogFrame.cpp" line="+31"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/engine/io/ProgramPaths.cpp" line="+68"/>
        <source>horalog.INI in $XDG_CONFIG_HOME/horalog (~/.config/horalog when XDG_CONFIG_HOME is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>horalog.INI beside the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/io/WholeFile.cpp" line="+95"/>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it holds more than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <location filename="../src/engine/format/DateFormatter.cpp" line="+226"/>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/format/DateParser.cpp" line="+75"/>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/format/ElementNames.cpp" line="+18"/>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/format/IsoStamp.cpp" line="+54"/>
        <source>yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/format/StrftimeFormat.cpp" line="+14"/>
        <source>%Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N %9N %p %P %a %A %b %B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%, %E and %O before the letters glibc takes them with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%z, %:z and %Z show the zone of a stamp, and these stamps carry no zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+26"/>
        <source>the format ends in &apos;%1&apos;; write %% for a percent sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+103"/>
        <source>&apos;%1&apos; is not a conversion; give %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/rtf/RtfReader.cpp" line="+151"/>
        <source>Failed to Load Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+511"/>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../src/engine/program/Options.cpp" line="+16"/>
        <source>(see %1 --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown option &apos;%1&apos; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument &apos;%1&apos;; every input is given by an option %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>option &apos;--%1&apos; is ambiguous; it could be %2 or %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 needs a value %2, as in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (as in %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 takes no value; write it alone, as in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown option &apos;%1&apos; in &apos;%2&apos; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Usage: %1 [OPTION]...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
Every option in full, with an example: man %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (Horalog) %2
%3.
License Apache-2.0: %4 &lt;%5&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Print this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Print the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/program/WholeNumber.cpp" line="+47"/>
        <source>%1 from 0 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 from 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is below 0; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is more than %2; give %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is out of range; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not a whole number; give %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../src/engine/data/Records.cpp" line="+43"/>
        <source>text, csv or jsonl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>give column names joined by commas, each once: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; is not a column; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the column %1 is named twice; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/data/Streams.cpp" line="+13"/>
        <source>give a stream K or a range A..B of the streams 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a stream nor a range of streams; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is out of range; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ends before it starts; %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rhythm</name>
    <message>
        <location filename="../src/engine/run/Rhythm.cpp" line="+47"/>
        <source>groups DAYS HH:MM-HH:MM xRATE[, ...] or DAYS xRATE joined by ;, rates from 0.01 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>uniform, exponential, exponential:MEAN or lognormal:MEDIAN:SIGMA, in minutes (exponential:45, lognormal:30:0.8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a distribution of gaps; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the mean gap must be above 0 and at most %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the median gap must be above 0 and at most %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: sigma must be above 0 and at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>no rates given; give %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>an empty group of rates; give %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 names no weekday; give each group of rates its weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 gives no rate; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is named in two groups; give each weekday&apos;s rates in one group (mon-thu 09:00-12:00 x3; fri x0.5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>%1 is not a range of hours with a rate; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1: a rate is from 0.01 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 gives the whole day two rates; give one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 on %2 overlaps another range of rates; give ranges that do not overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>rates by hour of the week make a Poisson process busier or quieter, so they combine with exponential gaps only, not with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+214"/>
        <source>spreading the stamps up to an end fixes the sum of their gaps, which the draws of a rhythm cannot keep; give the rhythm (gaps other than uniform, rates) or the spread, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/run/RhythmReport.cpp" line="+265"/>
        <source>the schedule&apos;s hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the window of valid hours, %1:00-%2:00 every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the whole week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Working time: %1 a week (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gaps: %1, from %2 to %3 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (mean %1 minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; rates: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every gap is 0 minutes: the stamps never move on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expected stamps a week: %1, by hour of the week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Share of gaps the bounds cut: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expected stamps up to the end (%1): about %2; the run asks for %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(tallied over a run of %1 stamps from seed %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/run/RhythmSettings.cpp" line="+40"/>
        <source>%1; give Gaps=exponential too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the rates take more than %1 characters; give fewer ranges</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <location filename="../src/engine/run/StampRun.h" line="+317"/>
        <location filename="../src/cli/CliData.h" line="+138"/>
        <source>the stamps are spread up to an end; give an end too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/Schedule.cpp" line="+24"/>
        <source>mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, or seven 0/1 from Monday to Sunday (1111100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HH:MM-HH:MM[,HH:MM-HH:MM...] from 00:00 to 24:00 for every working day (09:00-12:00,13:00-17:30), or groups DAYS HH:MM-HH:MM[,...] joined by ; (mon-thu 09:00-17:00; fri 09:00-13:00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>yyyy-mm-dd or yyyy-mm-dd..yyyy-mm-dd joined by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+205"/>
        <source>%1 is not a range of hours; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-203"/>
        <source>%1 starts at 24:00; a range starts from 00:00 to 23:59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2 overlap on %3; give ranges that do not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1&apos;s %2 runs into %3&apos;s %4; give ranges that do not overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>%1 is not a set of weekdays; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is not a range of hours nor DAYS and ranges; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 names no weekday; give each group of hours its weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is named in two groups; give each weekday&apos;s hours once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>from-to as 09:00-17:00, several joined by commas (09:00-12:00,13:00-17:30)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 and %2 overlap; give ranges that do not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 is not a date nor a range of dates; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ends before it starts; give the earlier date first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is not a date nor a stamp; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/ScheduleReport.cpp" line="+29"/>
        <source>1 stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 stamps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>no working time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (the valid hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 closed date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>closed dates from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: all of them before the end, whatever the gaps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: a Generate stops at the end after at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: a Generate may reach the end before the last of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No end: the stamps go on as far as they need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The end, %1, is not after %2: a Generate makes no stamp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Working time from %1, to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 spread up to the end fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/ScheduleSettings.cpp" line="+56"/>
        <source>&apos;%1&apos; is not 0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the stamps are spread up to an end; give Until too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the closed dates take more than %1 characters; keep them in a file named by ClosedFile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the hours take more than %1 characters; give fewer ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/Spread.cpp" line="+42"/>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>give</source>
        <extracomment>The verb of the advice &quot;%1 at most %2&quot; and its kin: &quot;give&quot; for lines to stamp, &quot;make&quot; for stamps.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 at least %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shorten the minimum gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lengthen the maximum gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>end earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no working time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there are %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 with gaps of %2 %3 %4 of working time; from %5 to %6 %7: %8</source>
        <extracomment>%1 the stamps or lines, %2 their gaps, %3 &quot;needs&quot; or &quot;need&quot;, %4 the working time, %5 %6 the start and the end, %7 how much working time there is, %8 the advice.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/WorkingTime.cpp" line="+27"/>
        <source>the schedule has no working time: no working day has hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the schedule has no working time: the closed dates close every working day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+112"/>
        <source>the working days after it are closed up to 31 December 9999, the last date Horalog can show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No working time is left after the start, %1: %2; start earlier or close fewer dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No working time is left after %1: %2; make fewer stamps or shorter gaps, close fewer dates, or give an end for the stamps to stop at</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/engine/settings/ProfileStore.cpp" line="+19"/>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stamps</name>
    <message>
        <location filename="../src/engine/run/Generator.cpp" line="+12"/>
        <source>The stamps would pass 31 December 9999, the last date Horalog can show; pick an earlier start date or fewer stamps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/gui/uAbout.cpp" line="+32"/>
        <source>About this Horalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Horalog icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kelvar &amp; Pellam&apos;s Horalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by the Horalog developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Licensed under the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions and suggestions: horalog@example.org</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgFormatting</name>
    <message>
        <location filename="../src/gui/uDlgFormatting.cpp" line="+40"/>
        <source>Example:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Slash &quot;/&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slash separator (08/09/57)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyphen &quot;-&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyphen separator (08-09-57)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period &quot;.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period separator (08.09.57)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma &quot;,&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma and blank separator (08, 09, 57)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space &quot; &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank separator (08 09 57)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TimeStamp Format Specification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Date Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time &amp;Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Put It All Together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+120"/>
        <source>&amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-118"/>
        <source>&amp;Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+116"/>
        <source>&amp;Between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-114"/>
        <source>S&amp;eparator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+112"/>
        <source>&amp;Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-107"/>
        <source>&amp;Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+36"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>1 Digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-58"/>
        <source>1 Digit Month (1, 2, 3, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+5"/>
        <location line="+30"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>2 Digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-57"/>
        <source>2 Digit Month (01, 02, 03, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbrev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviated Month (Jan, Feb, Mar, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Full Month (January, February, March, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day &amp;Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Digit Day (1, 2, 3, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Digit Day (01, 02, 03, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Year Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Digit Year (57)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Digit Year (2057)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day of the &amp;Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbreviated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviated Day (Sun, Mon, Tue, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Day (Sunday, Monday, Tuesday, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AM/PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 hour format (11:00 PM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>24 Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 hour format (23:00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Military</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 hour format (2300)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;In Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+148"/>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search the time zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type part of a name or an offset; the Down key moves to the zones found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The zone the stamps are made in, with its offset today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None: the clock time as written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sh&amp;ow after the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Offset (+01:00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abbreviation (CET)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Examples across a &amp;change of the clocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+143"/>
        <source>%1
%2 keeps its offset for two years after the example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Examples across a change of the clocks:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgRhythm</name>
    <message>
        <location filename="../src/gui/uDlgRhythm.cpp" line="+35"/>
        <source>every gap is 0 minutes: the stamps never move on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>busiest: %1 %2:00-%3:00, %4 stamps a week; %5 stamps a week in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Picture of the week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Rhythm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rates by hour of the week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for exponential gaps, as in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Gaps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The week: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgSchedule</name>
    <message>
        <location filename="../src/gui/uDlgSchedule.cpp" line="+71"/>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Closed Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed dates (*.ics *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Use a schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;End before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>End before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;pread the stamps up to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ca&amp;ncel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Working &amp;days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Own &amp;hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own hours (else the valid hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HH:MM-HH:MM, several joined by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Closed dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Date to close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the date chosen in the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closed dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds the dates of a text or iCalendar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change fi&amp;le...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takes the closed dates from another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlin&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stops taking closed dates from the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Also closed: the dates in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+169"/>
        <source>The schedule takes closed dates from %1. Take them from %2 instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The events of %1 repeat: the schedule takes its closed dates from the file, so that they go on closing dates in the years to come.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgStampText</name>
    <message>
        <location filename="../src/gui/uDlgStampText.cpp" line="+31"/>
        <source>Open Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt *.log);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stamp Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Lines to stamp (paste them, or open a text file):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lines to stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each line gets a stamp in front of it; Ctrl+Enter stamps them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Open File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O&amp;K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stamp the lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the lines in the box with those of %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THoralog</name>
    <message>
        <location filename="../src/gui/uHoralog.cpp" line="+78"/>
        <source>Kelvar &amp; Pellam&apos;s Horalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+2"/>
        <source>(hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valid &amp;hours end:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Min. time between:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>(minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Max. time &amp;between:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Timestamps desired:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear &amp;list when generating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep final timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save settings on exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Start &amp;date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Valid hours start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Generate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set &amp;Format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sc&amp;hedule...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rhythm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time &amp;zone...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear the list now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Generate a list now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stamp &amp;text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep final timestamp as next starting time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+291"/>
        <source>The main window has no format dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogSettings.cpp" line="+33"/>
        <source>%1; the stamps are made without a zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogAccess.cpp" line="+28"/>
        <source>Generated stamps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogRhythm.cpp" line="+18"/>
        <source>%1; the gaps are drawn uniformly until the file is mended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogSchedule.cpp" line="+28"/>
        <source>The schedule sets the hours (Settings &gt; Schedule...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1; the schedule is off until it is changed in Settings &gt; Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The schedule ends at %1: this Generate made %2 of its %3 stamps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogStampText.cpp" line="+24"/>
        <source>The schedule ends at %1: %2 of the %3 lines were stamped, and the rest left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUsageBox</name>
    <message>
        <location filename="../src/gui/uUsage.cpp" line="+19"/>
        <source>Horalog Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <location filename="../src/engine/time/ZoneRules.cpp" line="+77"/>
        <source>&apos;%1&apos; is not a time zone of the tz database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horalog</name>
    <message>
        <location filename="../src/gui/CommandLine.cpp" line="+37"/>
        <source>make lists of random date-time stamps in a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the Horalog window, which makes lists of random date-time stamps in increasing order; the settings are kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt&apos;s own options, such as -style NAME, are passed to Qt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 when the window is closed, and after --help or --version; 2 for a fault in the options (one line on standard error, nothing on standard output), before any window opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start the random generator from N, from 0 to 4294967295, instead of the clock, to make the same lists again; horalog-cli --seed N makes them too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a whole number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horalog-cli</name>
    <message>
        <location filename="../src/cli/CliOptions.cpp" line="+30"/>
        <source>%1 from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a date; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+37"/>
        <source>%1 is out of range; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1; give a name that --zones lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>START-END, whole hours from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a range of hours; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 must be one line; give it without line breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the file name is empty; give %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is not an element; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the file name after @ is empty; give @ and the path of a file of closed dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stamps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text of the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; is not an output; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>give a number of streams from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; is not a whole number; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is out of range; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--columns picks the columns of records; give --output csv or --output jsonl too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the column stream numbers the streams of --streams; give --streams too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the column line holds the lines that --stamp stamps; give --stamp too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--separator goes between a stamp and its line in text; the records of --output %1 put them in columns of their own, so give one of the two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV records end with CR LF already, so --crlf would change nothing; give one of the two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stamp stamps the lines it reads with one sequence of stamps, and --streams makes sequences of their own; give one of the two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--only picks some of the streams of --streams; give --streams too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--only: stream %1 is not among the %2 streams; give streams from 0 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>whole minutes from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>whole minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read the settings from FILE instead of %1. The file is only read, never written; it must be a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the path of a settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print N stamps, a whole number from 0 up (not limited to the window&apos;s 100). Default: the settings file&apos;s quantity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Stamp lines of text instead of printing N stamps: read the lines of FILE (standard input for - or none) and write each behind a stamp of its own and the separator (one blank unless --separator gives another), the stamps made as for --count (the same generator, settings and options), one for each line. Every line is stamped, blank ones too, as ts of moreutils stamps them. A line&apos;s bytes are copied as they stand, whatever their encoding, NUL bytes and its own ending (LF or CR LF) included; a last line without an ending is written without one. Lines of any length pass through in bounded memory. With a schedule, a line that its end leaves without a stamp is left out, with the rest; --spread spreads as many stamps as there are lines (counted first; standard input is kept in a scratch file for it). It goes with neither --count nor --crlf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the path of a text file, or - for standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --stamp, the text between a stamp and its line instead of one blank; it may be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed the random generator with N, from 0 to 4294967295: the same seed and settings give the same lines again, here and in the window (horalog --seed N). Default: the clock, as the window seeds itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start at midnight of DATE (yyyy-mm-dd), or continue after an exact stamp (yyyy-mm-ddThh:mm:ss; without the seconds, or with a blank for the T, also), from %1 to %2. With a zone (--zone), DATE means the first instant of that day there (after the jump where its midnight does not exist), and an offset after the time (Z or +01:00, as date -Iseconds writes it) names that instant. Without a zone an offset is ignored: the stamps carry no zone, so the clock time as written is the stamp. Default: the settings file&apos;s start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Make the stamps in the time zone NAME of the system&apos;s tz database (Europe/Berlin, America/St_Johns, UTC, Etc/GMT+5; local for this machine&apos;s zone; --zones lists the names): each stamp is then an instant, shown as the zone&apos;s clock reads it, so no stamp is a reading that the clocks jump over and the stamps never go back when the clocks do. The gaps are elapsed time, so a log keeps its real spacing across a change of the clocks; the window of valid hours, a schedule&apos;s days, hours and closed dates and the hours of --busy are judged on the zone&apos;s clock, as a working day is lived there. A move to a start that the clocks jump over goes to the first instant after the jump; a reading shown twice takes its first occurrence after the stamp before. In a zone whose offset does not change over the run, the stamps are those of the run without a zone. --iso then adds the offset (+01:00, +00:00 for UTC), --strftime may show %z, %:z and %Z, and a record&apos;s epoch_ms is the instant. Default: the settings file&apos;s [Settings] TimeZone, else none: the clock time as written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+88"/>
        <source>How the gaps are distributed between MIN and MAX: uniform (the designed draw, the default), exponential[:MEAN] (the arrivals of a Poisson process with a mean gap of MEAN minutes, by default the midpoint of MIN and MAX) or lognormal:MEDIAN:SIGMA (a log-normal gap of MEDIAN minutes, SIGMA the spread of its logarithm). A shape is kept within MIN and MAX by drawing from it conditioned on them, never by moving a gap onto a bound. Any shape but uniform counts its gaps in working time: the schedule&apos;s or, without one, the window of valid hours every day, so that no stamp is moved into the window. In a zone (--zone) that working time and the hours of --busy are the zone&apos;s clock, and the gaps elapsed time. Default: the settings file&apos;s [Rhythm] Gaps, else uniform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Print, instead of the stamps, what the run would do: its working time a week, the stamps expected in each hour of the week (a table of 7 rows and 24 columns), the expected share of gaps that MIN and MAX cut, and with an end the stamps expected up to it. Not in a time zone: the report is a steady week, which the weeks of a change of the clocks are not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Print the stamps as text (the lines, the default), csv (RFC 4180 records with a header row, each ending with CR LF) or jsonl (JSON Lines: one object a line). A record&apos;s columns are seq (1, 2, ... in output order), stream (with --streams), stamp (the stamp as the line&apos;s format renders it), epoch_ms (the instant&apos;s milliseconds since 1970-01-01 00:00 UTC; without a zone the stamps carry none, so the clock reading counts as UTC) and line (with --stamp, the line without its ending); --columns picks them. CSV carries a line&apos;s bytes as they stand; JSON cannot hold bytes that are not UTF-8, so each invalid sequence becomes U+FFFD, and a line on standard error tells how many lines had one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Make N independent streams of stamps, numbered 0 to N-1 (at most %1), each from the same settings and options and each of --count stamps, merged in the order of their instants (equal ones in the order of their streams). Stream k&apos;s stamps depend on the seed and k alone: its generator is seeded with the low 32 bits of SplitMix64&apos;s finaliser of seed * 2^32 + k. A text line starts with its stream&apos;s number and a blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-170"/>
        <source>List the names --zone takes, one a line, and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the stamps&apos; instants in UTC, while the window and the schedule are still judged on the zone&apos;s clock (office hours in Berlin, logged in UTC). It needs a zone, since without one the stamps have no instant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shortest gap between two stamps, %1, at most the longest gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The longest gap between two stamps, %1, at least the shortest gap. A gap is drawn in whole seconds from MIN*60 to MAX*60-1; when MIN equals MAX, every gap is MIN*60 seconds exactly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply the daily window of valid hours from START:00:00 to END:00:00, whole hours from %1 to %2. After each gap a stamp outside the window is moved: when START comes before END, one before START to START of its day and one after END to START of the next day, each plus a fresh draw of 0 to (MAX-MIN)*60-1 seconds; when END comes before START (a window past midnight), one between END and START to START plus as much as it passed END. So a stamp stays outside when that draw or that overshoot is longer than the window, and a window whose START equals its END moves nothing. For working days, several ranges a day, closed dates and an end, see --days, --hours, --closed and --until: with a schedule the window only gives the working hours that --hours does not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Let the stamps fall at any hour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make the stamps on these working weekdays only: mon-fri, sun-thu, ranges that wrap the week (fri-mon), lists (mon,wed,fri or mon-wed,fri), all, or seven 0/1 from Monday to Sunday (1111100); three-letter English names in any case. Default: the settings file&apos;s [Schedule] Days, else Monday to Friday.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The working hours, HH:MM-HH:MM from 00:00 to 24:00: ranges joined by commas for every working day (09:00-12:00,13:00-17:30), or groups DAYS RANGE[,RANGE...] joined by ; (mon-thu 09:00-17:00; fri 09:00-13:00), a weekday that no group names having no hours. A range whose end is not after its start runs past midnight (22:00-06:00) and belongs to the day it starts on; the ranges of a day may not overlap, nor may a range past midnight overlap the next day&apos;s. Default: the settings file&apos;s [Schedule] Hours, else the window of valid hours (START:00-END:00, or the whole day with --no-window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No stamps on these dates: yyyy-mm-dd and yyyy-mm-dd..yyyy-mm-dd (both included) joined by commas, or @FILE: a text file with one date or range a line (# comments and blank lines allowed), or an iCalendar file (one that starts with BEGIN:VCALENDAR) whose events close the dates they cover, recurrences included up to the end (--until) or ten years after the start. A closed date closes the hours that start on it. May be given more than once; the dates of all of them take the place of the settings file&apos;s [Schedule] Closed and ClosedFile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stamp at or after DATE (yyyy-mm-dd, its midnight) or the stamp, in the forms --start takes, which must come after the start. A run that reaches it stops there and tells on standard error how many stamps it made (exit status 0). Default: the settings file&apos;s [Schedule] Until, else no end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spread the N stamps over the working time from the start to the end (--until, or the settings file&apos;s [Schedule] Until): the stamps and the end cut it into N+1 gaps, each from MIN to MAX minutes of working time in whole seconds. When they cannot fit, no stamp is made and the message says what would fit (exit status 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rates by hour of the week, from 0.01 to 100 (1 where nothing is said), for exponential gaps: groups DAYS HH:MM-HH:MM xRATE[, ...] joined by ;, or DAYS xRATE for whole days, which ranges given beside it override. The gap after a stamp is the first arrival of a Poisson process whose intensity is the rate over the mean gap, conditioned on MIN and MAX; with a schedule only working time counts. Default: the settings file&apos;s [Rhythm] Busy, else none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Render the date through PATTERN, in the tokens of the format dialog: d dd (day), ddd dddd (weekday name), m mm mmm mmmm (month: m is the month, n the minute), yy yyyy (year), / for the locale&apos;s date separator, &quot;text&quot; as it stands. For the conversions of date +FORMAT (%d, %m, %Y) use --strftime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the date pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Render the time through PATTERN, in the tokens of the format dialog: h hh (hour), n nn (minute: n is the minute, m the month, so hh:mm:ss shows the month where the minutes were meant), s ss (second), ampm, : for the locale&apos;s time separator, &quot;text&quot; as it stands. For the conversions of date +FORMAT (%H:%M:%S) use --strftime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the time pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text in front of the first element, blanks included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The text between the two elements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text after the last element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first element of the line: %1, in any case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The last element of the line: %1, in any case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ISO 8601 lines such as 2050-01-01T00:52:22: the date, T, the time, no other text. The pattern, text and element options apply on top of it. With a zone, RFC 3339 lines with the offset: 2050-03-27T03:30:00+02:00, UTC&apos;s written +00:00 (as date --rfc-3339 writes it), so every line has the same shape; then only --in-front and --after apply on top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make the whole line from FORMAT, as date +FORMAT takes it: %1, each after any of the flags - (no fill), _ (blanks), 0 (zeros) and ^ (capitals). Names and AM/PM follow the locale as the patterns&apos; do (English in the C locale), and %c %x %X %r are the C locale&apos;s forms with them. %N is the fraction of the second as GNU date writes it (the stamps are whole seconds). With a zone (--zone), %z %:z %Z show its offset and abbreviation and %s counts the instant&apos;s epoch seconds; without one %z %:z %Z are refused and %s counts the stamp as a time in UTC. Another conversion is refused. It takes the place of the patterns, texts and elements, and goes with none of their options nor --iso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The columns of --output csv or jsonl, in this order: names joined by commas from %1. Default: all of those the run has, in that order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>With --streams, print stream K alone, or the streams A to B: exactly their rows of the whole run, so that runs of ranges merged by time (ties by stream) make the whole run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End each line with CR LF instead of LF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tell on standard error which settings file and seed the run used, and its last stamp, so that the list can be made again or continued.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>print random date-time stamps in increasing order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print random date-time stamps in increasing order, one line each, made as Horalog&apos;s window makes them: the same generator, window of valid hours, patterns and texts, from the same settings file (%1 unless --settings names another) and the same locale. Options change single inputs of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With a schedule (--days, --hours, --closed, --until, --spread, or [Schedule] Enabled=1 in the file), each gap is counted in working time: the hours of the working days that are not closed. The time outside them does not count, so every stamp lies in working time and a gap that reaches the end of a range goes on at the start of the next. A start outside working time starts counting at the next range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exit status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 when every stamp was printed (also when the reader of a pipe stops early, and when a schedule&apos;s end stopped the run, which a line on standard error tells with how many stamps were made), 1 when the stamps would pass 31 December 9999 or closed dates leave no working time before it (the lines before are printed), the output cannot be written (a file then holds whole lines) or the lines to stamp stop being readable, 2 for a fault in the options, a settings file that cannot be read (or a key of its [Schedule] section), a file to stamp that cannot be read, or stamps that cannot be spread as asked (one line on standard error, nothing on standard output).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>--stamp makes one stamp for each line it reads, so --count would change nothing; give one of the two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--stamp keeps the ending of each line it reads, so --crlf would change nothing; give one of the two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--separator goes between a stamp and the line it stamps, so it needs --stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--strftime makes the whole line, so %1 would change nothing; give one of the two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--hours gives the working hours, so %1 would change nothing; give one of the two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CliRun.cpp" line="+81"/>
        <location line="+18"/>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-8"/>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+79"/>
        <source>the settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the minimum gap, %1 minutes from %2, is above the maximum gap, %3 minutes from %4; give a minimum at most the maximum (as in --min 30 --max 120)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%1: %2; give a name that horalog-cli --zones lists, or leave it empty for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--utc shows the instants of the stamps in UTC, and without a zone they have none; give --zone too (as in --zone Europe/Berlin --utc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--strftime: %1; give --zone (as in --zone Europe/Berlin), or [Settings] TimeZone in the settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--iso with a zone writes the RFC 3339 stamp whole, so %1 would change it; give --strftime instead (as in --strftime &apos;%Y-%m-%dT%H:%M:%S%:z&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>--spread: the stamps are spread up to an end; give --until too (as in --spread --until 2050-04-01 -n 60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2 is not after the start, %3; give an end after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 would change nothing: the working hours come from [%2] Hours in %3; give them with --hours instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1; give working days with hours that are not all closed (--days, --hours, --closed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(as in --gaps exponential:60 --busy &apos;%1&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--busy: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--busy: %1; give --gaps exponential[:MEAN] too %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--gaps: %1, and [%2] Busy in %3 gives rates; give --gaps exponential[:MEAN]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--spread: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--settings: cannot read %1 (%2); give a settings file that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2; starting from %3 instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+173"/>
        <location line="+112"/>
        <source>cannot write to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-78"/>
        <source>--explain reports the steady week of a run on a clock that does not change, and in a time zone the weeks of a change of the clocks differ from it; give --explain without --zone (and without [Settings] TimeZone in %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--stamp: cannot read %1 (%2); give a text file that can be read, or - for standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--stamp: cannot count the lines of %1 for --spread (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>settings from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no settings file at %1: the designed settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seed %1 (make the same lines again with --seed %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of the lines held bytes that are not UTF-8, which JSON cannot carry: each such sequence is U+FFFD in their line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 lines stamped: the schedule ends at %2, and the lines after them are left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 stamps made, fewer than %2 a stream for some streams: the schedule ends at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 stamps made: the schedule ends at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the last stamp is %1 (continue after it with --start %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
