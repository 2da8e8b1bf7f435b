<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/gui/Application.cpp" line="+101"/>
        <source>Not enough memory to complete the command</source>
        <translation>Nicht genug Speicher, um den Befehl auszuführen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ClosedDates</name>
    <message>
        <location filename="../src/ical/ICalendar.cpp" line="+91"/>
        <source>an event has no start date (DTSTART) within years 1 to 9999</source>
        <translation>ein Termin hat kein Anfangsdatum (DTSTART) in den Jahren 1 bis 9999</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>its events make more than %1 closed dates up to %2</source>
        <translation>seine Termine ergeben mehr als %1 Schließtage bis %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an event repeats more often than daily, or by a rule that cannot be read; closed dates take daily, weekly, monthly and yearly rules</source>
        <translation>ein Termin wiederholt sich öfter als täglich oder nach einer Regel, die nicht gelesen werden kann; für Schließtage gelten tägliche, wöchentliche, monatliche und jährliche Regeln</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an event repeats by a rule that cannot be followed</source>
        <translation>ein Termin wiederholt sich nach einer Regel, die sich nicht verfolgen lässt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its repeating events would be followed over more than %1 days up to %2; give them an end (UNTIL or COUNT)</source>
        <translation>seine sich wiederholenden Termine müssten über mehr als %1 Tage bis %2 verfolgt werden; ihnen ein Ende geben (UNTIL oder COUNT)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its repeating events take more than %1 seconds to follow; give them an end (UNTIL or COUNT), or rules that days match</source>
        <translation>das Verfolgen seiner sich wiederholenden Termine dauert länger als %1 Sekunden; ihnen ein Ende geben (UNTIL oder COUNT) oder Regeln, zu denen Tage passen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>it is not an iCalendar file that can be read</source>
        <translation>es ist keine lesbare iCalendar-Datei</translation>
    </message>
    <message>
        <location filename="../src/ical/CalendarModuleLoader.cpp" line="+59"/>
        <source>iCalendar files cannot be read: the program&apos;s calendar module &apos;%1&apos; is missing or cannot be loaded (reinstall the program); files of dates as text can still be read</source>
        <translation>iCalendar-Dateien können nicht gelesen werden: das Kalendermodul des Programms &apos;%1&apos; fehlt oder kann nicht geladen werden (das Programm neu installieren); Textdateien mit Daten können weiterhin gelesen werden</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../src/gui/DialogFrame.cpp" line="+31"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/engine/io/ProgramPaths.cpp" line="+68"/>
        <source>horalog.INI in $XDG_CONFIG_HOME/horalog (~/.config/horalog when XDG_CONFIG_HOME is not set)</source>
        <translation>horalog.INI in $XDG_CONFIG_HOME/horalog (~/.config/horalog, wenn XDG_CONFIG_HOME nicht gesetzt ist)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>horalog.INI beside the program</source>
        <translation>horalog.INI neben dem Programm</translation>
    </message>
    <message>
        <location filename="../src/engine/io/WholeFile.cpp" line="+95"/>
        <source>there is no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it holds more than %1 bytes</source>
        <translation>sie enthält mehr als %1 Byte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it cannot be opened</source>
        <translation>sie kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <location filename="../src/engine/format/DateFormatter.cpp" line="+226"/>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>„%1“ ist kein gültiges Datum mit Uhrzeit</translation>
    </message>
    <message>
        <location filename="../src/engine/format/DateParser.cpp" line="+75"/>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <location filename="../src/engine/format/ElementNames.cpp" line="+18"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither</source>
        <translation>Keines</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <location filename="../src/engine/format/IsoStamp.cpp" line="+20"/>
        <source>yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss</source>
        <translation>yyyy-mm-dd, yyyy-mm-ddThh:mm oder yyyy-mm-ddThh:mm:ss</translation>
    </message>
    <message>
        <location filename="../src/engine/format/StrftimeFormat.cpp" line="+14"/>
        <source>%Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N %9N %p %P %a %A %b %B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%, %E and %O before the letters glibc takes them with</source>
        <translation>%Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N %9N %p %P %a %A %b %B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%, %E und %O vor den Buchstaben, mit denen glibc sie annimmt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%z, %:z and %Z show the zone of a stamp, and these stamps carry no zone</source>
        <translation>%z, %:z und %Z zeigen die Zone eines Zeitstempels, und diese Zeitstempel haben keine Zone</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+26"/>
        <source>the format ends in &apos;%1&apos;; write %% for a percent sign</source>
        <translation>das Format endet auf „%1“; für ein Prozentzeichen %% schreiben</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+103"/>
        <source>&apos;%1&apos; is not a conversion; give %2</source>
        <translation>„%1“ ist keine Umwandlung; erwartet: %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/rtf/RtfReader.cpp" line="+151"/>
        <source>Failed to Load Stream</source>
        <translation>Datenstrom konnte nicht geladen werden</translation>
    </message>
    <message>
        <location line="+511"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../src/engine/program/Options.cpp" line="+16"/>
        <source>(see %1 --help)</source>
        <translation>(siehe %1 --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown option &apos;%1&apos; %2</source>
        <translation>unbekannte Option „%1“ %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument &apos;%1&apos;; every input is given by an option %2</source>
        <translation>unerwartetes Argument „%1“; jede Eingabe wird mit einer Option angegeben %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>option &apos;--%1&apos; is ambiguous; it could be %2 or %3 %4</source>
        <translation>Option „--%1“ ist mehrdeutig; möglich sind %2 oder %3 %4</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 needs a value %2, as in %3</source>
        <translation>%1 braucht einen Wert %2, wie in %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (as in %3)</source>
        <translation>%1: %2 (wie in %3)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 takes no value; write it alone, as in %2</source>
        <translation>%1 nimmt keinen Wert an; allein angeben, wie in %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown option &apos;%1&apos; in &apos;%2&apos; %3</source>
        <translation>unbekannte Option „%1“ in „%2“ %3</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>Aufruf: %1 [OPTION]...
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
Every option in full, with an example: man %1
</source>
        <translation>
Jede Option vollständig, mit Beispiel: man %1
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (Horalog) %2
%3.
License Apache-2.0: %4 &lt;%5&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>%1 (Horalog) %2
%3.
Lizenz Apache-2.0: %4 &lt;%5&gt;.
Dies ist freie Software: Ändern und Weitergeben sind erlaubt.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <location filename="../src/engine/program/WholeNumber.cpp" line="+47"/>
        <source>%1 from 0 up</source>
        <translation>%1 ab 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 from 0 to %2</source>
        <translation>%1 von 0 bis %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is below 0; give %2</source>
        <translation>%1 ist kleiner als 0; erwartet: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is more than %2; give %3</source>
        <translation>%1 ist größer als %2; erwartet: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is out of range; give %2</source>
        <translation>%1 liegt außerhalb des Bereichs; erwartet: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not a whole number; give %2</source>
        <translation>„%1“ ist keine ganze Zahl; erwartet: %2</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../src/engine/data/Records.cpp" line="+99"/>
        <source>text, csv or jsonl</source>
        <translation>text, csv oder jsonl</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>give column names joined by commas, each once: %1</source>
        <translation>Spaltennamen durch Kommas getrennt angeben, jeden einmal: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; is not a column; %2</source>
        <translation>„%1“ ist keine Spalte; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the column %1 is named twice; %2</source>
        <translation>die Spalte %1 ist zweimal genannt; %2</translation>
    </message>
    <message>
        <location filename="../src/engine/data/Streams.cpp" line="+13"/>
        <source>give a stream K or a range A..B of the streams 0 to %1</source>
        <translation>einen Strom K oder einen Bereich A..B der Ströme 0 bis %1 angeben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a stream nor a range of streams; %2</source>
        <translation>„%1“ ist weder ein Strom noch ein Bereich von Strömen; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is out of range; %2</source>
        <translation>%1 liegt außerhalb des Bereichs; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ends before it starts; %2</source>
        <translation>%1 endet, bevor es beginnt; %2</translation>
    </message>
</context>
<context>
    <name>Rhythm</name>
    <message>
        <location filename="../src/engine/run/Rhythm.cpp" line="+47"/>
        <source>groups DAYS HH:MM-HH:MM xRATE[, ...] or DAYS xRATE joined by ;, rates from 0.01 to 100</source>
        <translation>Gruppen DAYS HH:MM-HH:MM xRATE[, ...] oder DAYS xRATE, durch ; getrennt, Raten von 0.01 bis 100</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>uniform, exponential, exponential:MEAN or lognormal:MEDIAN:SIGMA, in minutes (exponential:45, lognormal:30:0.8)</source>
        <translation>uniform, exponential, exponential:MEAN oder lognormal:MEDIAN:SIGMA, in Minuten (exponential:45, lognormal:30:0.8)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a distribution of gaps; give %2</source>
        <translation>%1 ist keine Verteilung der Abstände; erwartet: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the mean gap must be above 0 and at most %2 minutes</source>
        <translation>%1: der mittlere Abstand muss größer als 0 und höchstens %2 Minuten sein</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the median gap must be above 0 and at most %2 minutes</source>
        <translation>%1: der Median des Abstands muss größer als 0 und höchstens %2 Minuten sein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: sigma must be above 0 and at most %2</source>
        <translation>%1: Sigma muss größer als 0 und höchstens %2 sein</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>no rates given; give %1</source>
        <translation>keine Raten angegeben; erwartet: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>an empty group of rates; give %1</source>
        <translation>eine leere Gruppe von Raten; erwartet: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 names no weekday; give each group of rates its weekdays</source>
        <translation>%1 nennt keinen Wochentag; jeder Gruppe von Raten ihre Wochentage geben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 gives no rate; give %2</source>
        <translation>%1 gibt keine Rate an; erwartet: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is named in two groups; give each weekday&apos;s rates in one group (mon-thu 09:00-12:00 x3; fri x0.5)</source>
        <translation>%1 ist in zwei Gruppen genannt; die Raten jedes Wochentags in einer Gruppe angeben (mon-thu 09:00-12:00 x3; fri x0.5)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>%1 is not a range of hours with a rate; give %2</source>
        <translation>%1 ist kein Stundenbereich mit Rate; erwartet: %2</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1: a rate is from 0.01 to 100</source>
        <translation>%1: eine Rate liegt zwischen 0.01 und 100</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 gives the whole day two rates; give one</source>
        <translation>%1 gibt dem ganzen Tag zwei Raten; eine angeben</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 on %2 overlaps another range of rates; give ranges that do not overlap</source>
        <translation>%1 überschneidet sich am %2 mit einem anderen Bereich von Raten; Bereiche angeben, die sich nicht überschneiden</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>rates by hour of the week make a Poisson process busier or quieter, so they combine with exponential gaps only, not with %1</source>
        <translation>Raten nach Stunde der Woche machen einen Poisson-Prozess lebhafter oder ruhiger, daher passen sie nur zu exponentiellen Abständen, nicht zu %1</translation>
    </message>
    <message>
        <location line="+364"/>
        <source>spreading the stamps up to an end fixes the sum of their gaps, which the draws of a rhythm cannot keep; give the rhythm (gaps other than uniform, rates) or the spread, not both</source>
        <translation>das Verteilen der Zeitstempel bis zu einem Ende legt die Summe ihrer Abstände fest, die die Ziehungen eines Rhythmus nicht einhalten können; den Rhythmus (andere Abstände als uniform, Raten) oder das Verteilen angeben, nicht beides</translation>
    </message>
    <message>
        <location filename="../src/engine/run/RhythmReport.cpp" line="+265"/>
        <source>the schedule&apos;s hours</source>
        <translation>die Stunden des Zeitplans</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the window of valid hours, %1:00-%2:00 every day</source>
        <translation>das Fenster der gültigen Stunden, %1:00-%2:00 an jedem Tag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the whole week</source>
        <translation>die ganze Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Working time: %1 a week (%2)</source>
        <translation>Arbeitszeit: %1 pro Woche (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gaps: %1, from %2 to %3 minutes</source>
        <translation>Abstände: %1, von %2 bis %3 Minuten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (mean %1 minutes)</source>
        <translation> (Mittel %1 Minuten)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; rates: %1</source>
        <translation>; Raten: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every gap is 0 minutes: the stamps never move on.</source>
        <translation>Jeder Abstand ist 0 Minuten: Die Zeitstempel rücken nie vor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expected stamps a week: %1, by hour of the week:</source>
        <translation>Erwartete Zeitstempel pro Woche: %1, nach Stunde der Woche:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Share of gaps the bounds cut: %1%</source>
        <translation>Anteil der Abstände, den die Grenzen abschneiden: %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expected stamps up to the end (%1): about %2; the run asks for %3</source>
        <translation>Erwartete Zeitstempel bis zum Ende (%1): etwa %2; der Lauf verlangt %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(tallied over a run of %1 stamps from seed %2)</source>
        <translation>(gezählt über einen Lauf von %1 Zeitstempeln ab Startwert %2)</translation>
    </message>
    <message>
        <location filename="../src/engine/run/RhythmSettings.cpp" line="+40"/>
        <source>%1; give Gaps=exponential too</source>
        <translation>%1; auch Gaps=exponential angeben</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the rates take more than %1 characters; give fewer ranges</source>
        <translation>die Raten umfassen mehr als %1 Zeichen; weniger Bereiche angeben</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <location filename="../src/engine/schedule/Spread.cpp" line="+119"/>
        <source>the stamps are spread up to an end; give an end too</source>
        <translation>die Zeitstempel werden bis zu einem Ende verteilt; auch ein Ende angeben</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/Schedule.cpp" line="+25"/>
        <source>mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, or seven 0/1 from Monday to Sunday (1111100)</source>
        <translation>mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all oder sieben 0/1 von Montag bis Sonntag (1111100)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HH:MM-HH:MM[,HH:MM-HH:MM...] from 00:00 to 24:00 for every working day (09:00-12:00,13:00-17:30), or groups DAYS HH:MM-HH:MM[,...] joined by ; (mon-thu 09:00-17:00; fri 09:00-13:00)</source>
        <translation>HH:MM-HH:MM[,HH:MM-HH:MM...] von 00:00 bis 24:00 für jeden Arbeitstag (09:00-12:00,13:00-17:30) oder Gruppen DAYS HH:MM-HH:MM[,...], durch ; getrennt (mon-thu 09:00-17:00; fri 09:00-13:00)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>yyyy-mm-dd or yyyy-mm-dd..yyyy-mm-dd joined by commas</source>
        <translation>yyyy-mm-dd oder yyyy-mm-dd..yyyy-mm-dd, durch Kommas getrennt</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+209"/>
        <source>%1 is not a range of hours; give %2</source>
        <translation>%1 ist kein Stundenbereich; erwartet: %2</translation>
    </message>
    <message>
        <location line="-207"/>
        <source>%1 starts at 24:00; a range starts from 00:00 to 23:59</source>
        <translation>%1 beginnt um 24:00; ein Bereich beginnt zwischen 00:00 und 23:59</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2 overlap on %3; give ranges that do not</source>
        <translation>%1 und %2 überschneiden sich (%3); Bereiche angeben, die sich nicht überschneiden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1&apos;s %2 runs into %3&apos;s %4; give ranges that do not overlap</source>
        <translation>%2 (%1) reicht in %4 (%3); Bereiche angeben, die sich nicht überschneiden</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>%1 is not a set of weekdays; give %2</source>
        <translation>%1 ist keine Menge von Wochentagen; erwartet: %2</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is not a range of hours nor DAYS and ranges; give %2</source>
        <translation>%1 ist weder ein Stundenbereich noch DAYS mit Bereichen; erwartet: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 names no weekday; give each group of hours its weekdays</source>
        <translation>%1 nennt keinen Wochentag; jeder Gruppe von Stunden ihre Wochentage geben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is named in two groups; give each weekday&apos;s hours once</source>
        <translation>%1 ist in zwei Gruppen genannt; die Stunden jedes Wochentags einmal angeben</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>from-to as 09:00-17:00, several joined by commas (09:00-12:00,13:00-17:30)</source>
        <translation>von-bis wie 09:00-17:00, mehrere durch Kommas getrennt (09:00-12:00,13:00-17:30)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 and %2 overlap; give ranges that do not</source>
        <translation>%1 und %2 überschneiden sich; Bereiche angeben, die sich nicht überschneiden</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 is not a date nor a range of dates; give %2</source>
        <translation>%1 ist weder ein Datum noch ein Datumsbereich; erwartet: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ends before it starts; give the earlier date first</source>
        <translation>%1 endet, bevor es beginnt; das frühere Datum zuerst angeben</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is not a date nor a stamp; give %2</source>
        <translation>%1 ist weder ein Datum noch ein Zeitstempel; erwartet: %2</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/ScheduleReport.cpp" line="+22"/>
        <source>1 stamp</source>
        <translation>1 Zeitstempel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 stamps</source>
        <translation>%1 Zeitstempel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>no working time</source>
        <translation>keine Arbeitszeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (the valid hours)</source>
        <translation>%1 (die gültigen Stunden)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 closed date</source>
        <translation>1 Schließtag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed dates</source>
        <translation>%1 Schließtage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>closed dates from %1</source>
        <translation>Schließtage aus %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spread</source>
        <translation>verteilt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule: %1</source>
        <translation>Zeitplan: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: all of them before the end, whatever the gaps.</source>
        <translation>%1: alle vor dem Ende, wie auch immer die Abstände ausfallen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: a Generate stops at the end after at most %2.</source>
        <translation>%1: Erzeugen hält am Ende nach höchstens %2 an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: a Generate may reach the end before the last of them.</source>
        <translation>%1: Erzeugen kann das Ende vor dem letzten davon erreichen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No end: the stamps go on as far as they need.</source>
        <translation>Kein Ende: Die Zeitstempel reichen so weit wie nötig.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, %2</source>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last stamp</source>
        <translation>letzter Zeitstempel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The end, %1, is not after %2: a Generate makes no stamp.</source>
        <translation>Das Ende, %1, liegt nicht nach %2: Erzeugen liefert keinen Zeitstempel.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Working time from %1, to %2: %3.</source>
        <translation>Arbeitszeit ab %1 bis %2: %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 spread up to the end fit.</source>
        <translation>Bis zum Ende passen verteilt: %1.</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/ScheduleSettings.cpp" line="+56"/>
        <source>&apos;%1&apos; is not 0 or 1</source>
        <translation>„%1“ ist nicht 0 oder 1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the stamps are spread up to an end; give Until too</source>
        <translation>die Zeitstempel werden bis zu einem Ende verteilt; auch Until angeben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the closed dates take more than %1 characters; keep them in a file named by ClosedFile</source>
        <translation>die Schließtage umfassen mehr als %1 Zeichen; sie in einer mit ClosedFile genannten Datei ablegen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the hours take more than %1 characters; give fewer ranges</source>
        <translation>die Stunden umfassen mehr als %1 Zeichen; weniger Bereiche angeben</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/Spread.cpp" line="-77"/>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 min</source>
        <translation>0 min</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, </source>
        <extracomment>Between the choices of the advice but the last two: &quot;A, B, or C&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, or </source>
        <extracomment>Before the last of three or more choices of the advice: &quot;A, B, or C&quot;.</extracomment>
        <translation> oder </translation>
    </message>
    <message>
        <location line="+68"/>
        <source>give</source>
        <extracomment>The verb of the advice &quot;%1 at most %2&quot; and its kin: &quot;give&quot; for lines to stamp, &quot;make&quot; for stamps.</extracomment>
        <translation>angeben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>make</source>
        <translation>erzeugen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 at most %2</source>
        <translation>höchstens %2 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 at least %2</source>
        <translation>mindestens %2 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shorten the minimum gap</source>
        <translation>den Mindestabstand verkürzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end later</source>
        <translation>später enden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lengthen the maximum gap</source>
        <translation>den Höchstabstand verlängern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>end earlier</source>
        <translation>früher enden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to %2 minutes</source>
        <translation>%1 bis %2 Minuten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no working time</source>
        <translation>gibt es keine Arbeitszeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there are %1</source>
        <translation>gibt es %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 with gaps of %2 %3 %4 of working time; from %5 to %6 %7: %8</source>
        <extracomment>%1 the stamps or lines, %2 their gaps, %3 &quot;needs&quot; or &quot;need&quot;, %4 the working time, %5 %6 the start and the end, %7 how much working time there is, %8 the advice.</extracomment>
        <translation>%1 mit Abständen von %2 %3 %4 Arbeitszeit; von %5 bis %6 %7: %8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>needs</source>
        <translation>braucht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>need</source>
        <translation>brauchen</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/WorkingTime.cpp" line="+27"/>
        <source>the schedule has no working time: no working day has hours</source>
        <translation>der Zeitplan hat keine Arbeitszeit: kein Arbeitstag hat Stunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the schedule has no working time: the closed dates close every working day</source>
        <translation>der Zeitplan hat keine Arbeitszeit: die Schließtage schließen jeden Arbeitstag</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>the working days after it are closed up to 31 December 9999, the last date Horalog can show</source>
        <translation>die Arbeitstage danach sind bis zum 31. Dezember 9999 geschlossen, dem letzten Datum, das Horalog zeigen kann</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No working time is left after the start, %1: %2; start earlier or close fewer dates</source>
        <translation>Nach dem Start, %1, bleibt keine Arbeitszeit: %2; früher beginnen oder weniger Tage schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No working time is left after %1: %2; make fewer stamps or shorter gaps, close fewer dates, or give an end for the stamps to stop at</source>
        <translation>Nach %1 bleibt keine Arbeitszeit: %2; weniger Zeitstempel oder kürzere Abstände erzeugen, weniger Tage schließen oder ein Ende angeben, an dem die Zeitstempel anhalten</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/engine/settings/ProfileStore.cpp" line="+19"/>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Stamps</name>
    <message>
        <location filename="../src/engine/run/Generator.cpp" line="+15"/>
        <source>The stamps would pass 31 December 9999, the last date Horalog can show; pick an earlier start date or fewer stamps</source>
        <translation>Die Zeitstempel würden den 31. Dezember 9999 überschreiten, das letzte Datum, das Horalog zeigen kann; ein früheres Startdatum oder weniger Zeitstempel wählen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/gui/uAbout.cpp" line="+32"/>
        <source>About this Horalog</source>
        <translation>Über Horalog</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Horalog icon</source>
        <translation>Horalog-Symbol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kelvar &amp; Pellam&apos;s Horalog</source>
        <translation>Horalog von Kelvar &amp; Pellam</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by the Horalog developers</source>
        <translation>Entwickelt von den Horalog-Entwicklern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Licensed under the %1</source>
        <translation>Lizenziert unter der %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions and suggestions: horalog@example.org</source>
        <translation>Fragen und Vorschläge: horalog@example.org</translation>
    </message>
</context>
<context>
    <name>TDlgFormatting</name>
    <message>
        <location filename="../src/gui/uDlgFormatting.cpp" line="+38"/>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Slash &quot;/&quot;</source>
        <translation>Schrägstrich „/“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slash separator (08/09/57)</source>
        <translation>Schrägstrich als Trennzeichen (08/09/57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyphen &quot;-&quot;</source>
        <translation>Bindestrich „-“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyphen separator (08-09-57)</source>
        <translation>Bindestrich als Trennzeichen (08-09-57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period &quot;.&quot;</source>
        <translation>Punkt „.“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period separator (08.09.57)</source>
        <translation>Punkt als Trennzeichen (08.09.57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma &quot;,&quot;</source>
        <translation>Komma „,“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma and blank separator (08, 09, 57)</source>
        <translation>Komma und Leerzeichen als Trennzeichen (08, 09, 57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space &quot; &quot;</source>
        <translation>Leerzeichen „ “</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank separator (08 09 57)</source>
        <translation>Leerzeichen als Trennzeichen (08 09 57)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TimeStamp Format Specification</source>
        <translation>Format der Zeitstempel festlegen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Date Format</source>
        <translation>&amp;Datumsformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Time Format</source>
        <translation>&amp;Uhrzeitformat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time &amp;Zone</source>
        <translation>Zei&amp;tzone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Put It All Together</source>
        <translation>&amp;Zusammensetzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+121"/>
        <source>&amp;First</source>
        <translation>&amp;Erstes</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>&amp;Separator</source>
        <translation>&amp;Trennzeichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+118"/>
        <source>&amp;Between</source>
        <translation>Dazwi&amp;schen</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>S&amp;eparator</source>
        <translation>Tre&amp;nnzeichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+115"/>
        <source>&amp;Last</source>
        <translation>&amp;Letztes</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>&amp;Month</source>
        <translation>&amp;Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+36"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>1 Digit</source>
        <translation>1-stellig</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>1 Digit Month (1, 2, 3, etc.)</source>
        <translation>Monat 1-stellig (1, 2, 3 usw.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+5"/>
        <location line="+30"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>2 Digit</source>
        <translation>2-stellig</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>2 Digit Month (01, 02, 03, etc.)</source>
        <translation>Monat 2-stellig (01, 02, 03 usw.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbrev.</source>
        <translation>Abgek.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviated Month (Jan, Feb, Mar, etc.)</source>
        <translation>Monat abgekürzt (Jan, Feb, Mär usw.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Full Month (January, February, March, etc.)</source>
        <translation>Monat ausgeschrieben (Januar, Februar, März usw.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day &amp;Length</source>
        <translation>Ta&amp;geslänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Digit Day (1, 2, 3, etc.)</source>
        <translation>Tag 1-stellig (1, 2, 3 usw.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Digit Day (01, 02, 03, etc.)</source>
        <translation>Tag 2-stellig (01, 02, 03 usw.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Year Length</source>
        <translation>&amp;Jahreslänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Digit Year (57)</source>
        <translation>Jahr 2-stellig (57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Digit</source>
        <translation>4-stellig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Digit Year (2057)</source>
        <translation>Jahr 4-stellig (2057)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day of the &amp;Week</source>
        <translation>&amp;Wochentag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbreviated</source>
        <translation>Abgekürzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviated Day (Sun, Mon, Tue, etc.)</source>
        <translation>Wochentag abgekürzt (So, Mo, Di usw.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Day (Sunday, Monday, Tuesday, etc.)</source>
        <translation>Wochentag ausgeschrieben (Sonntag, Montag, Dienstag usw.)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hours</source>
        <translation>&amp;Stunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Seconds</source>
        <translation>Se&amp;kunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 hour format (11:00 PM)</source>
        <translation>12-Stunden-Format (11:00 PM)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>24 Hour</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 hour format (23:00)</source>
        <translation>24-Stunden-Format (23:00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Military</source>
        <translation>Militär</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 hour format (2300)</source>
        <translation>24-Stunden-Format (2300)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;In Front</source>
        <translation>&amp;Vorangestellt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;After</source>
        <translation>&amp;Nachgestellt</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search the time zones</source>
        <translation>Zeitzonen durchsuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type part of a name or an offset; the Down key moves to the zones found</source>
        <translation>Einen Teil eines Namens oder eines Versatzes eingeben; die Pfeiltaste nach unten springt zu den gefundenen Zonen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The zone the stamps are made in, with its offset today</source>
        <translation>Die Zone, in der die Zeitstempel erzeugt werden, mit ihrem heutigen Versatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None: the clock time as written</source>
        <translation>Keine: die Uhrzeit, wie geschrieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sh&amp;ow after the time</source>
        <translation>&amp;Nach der Uhrzeit zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Offset (+01:00)</source>
        <translation>Versatz (+01:00)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abbreviation (CET)</source>
        <translation>Abkürzung (MEZ)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Examples across a &amp;change of the clocks</source>
        <translation>Beispiele über eine Zeitumstellun&amp;g hinweg</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>%1
%2 keeps its offset for two years after the example</source>
        <translation>%1
%2 behält seinen Versatz zwei Jahre lang nach dem Beispiel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Examples across a change of the clocks:</source>
        <translation>Beispiele über eine Zeitumstellung hinweg:</translation>
    </message>
</context>
<context>
    <name>TDlgRhythm</name>
    <message>
        <location filename="../src/gui/uDlgRhythm.cpp" line="+37"/>
        <source>every gap is 0 minutes: the stamps never move on</source>
        <translation>jeder Abstand ist 0 Minuten: die Zeitstempel rücken nie vor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>busiest: %1 %2:00-%3:00, %4 stamps a week; %5 stamps a week in all</source>
        <translation>Spitze %1 %2:00-%3:00 mit %4, insgesamt %5 Zeitstempel pro Woche</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Picture of the week</source>
        <translation>Bild der Woche</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Rhythm</source>
        <translation>Rhythmus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gaps</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rates by hour of the week</source>
        <translation>Raten nach Stunde der Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for exponential gaps, as in %1</source>
        <translation>für exponentielle Abstände, wie in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Gaps:</source>
        <translation>&amp;Abstände:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rates:</source>
        <translation>&amp;Raten:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The week: %1</source>
        <translation>Woche: %1</translation>
    </message>
</context>
<context>
    <name>TDlgSchedule</name>
    <message>
        <location filename="../src/gui/uDlgSchedule.cpp" line="+95"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Closed Dates</source>
        <translation>Schließtage importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed dates (*.ics *.txt);;All files (*)</source>
        <translation>Schließtage (*.ics *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>&amp;Use a schedule</source>
        <translation>Zeitplan &amp;verwenden</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;End before:</source>
        <translation>&amp;Ende vor:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>End before</source>
        <translation>Ende vor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;pread the stamps up to the end</source>
        <translation>Zeitstempel bis zum Ende &amp;gleichmäßig verteilen</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ca&amp;ncel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Working &amp;days</source>
        <translation>&amp;Arbeitstage</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Own &amp;hours</source>
        <translation>Eigene St&amp;unden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own hours (else the valid hours)</source>
        <translation>Eigene Stunden (sonst die gültigen Stunden)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1 hours</source>
        <translation>Stunden am %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HH:MM-HH:MM, several joined by commas</source>
        <translation>HH:MM-HH:MM, mehrere durch Kommas getrennt</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>&amp;Closed dates</source>
        <translation>&amp;Schließtage</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;Working time</source>
        <translation>Arbeits&amp;zeit</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Date to close</source>
        <translation>Zu schließendes Datum</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the date chosen in the calendar</source>
        <translation>Schließt das im Kalender gewählte Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closed dates</source>
        <translation>Schließtage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Remove</source>
        <translation>Entfe&amp;rnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds the dates of a text or iCalendar file</source>
        <translation>Fügt die Daten einer Text- oder iCalendar-Datei hinzu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change fi&amp;le...</source>
        <translation>&amp;Datei wechseln...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takes the closed dates from another file</source>
        <translation>Übernimmt die Schließtage aus einer anderen Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlin&amp;k</source>
        <translation>Verknüpfung &amp;lösen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stops taking closed dates from the file</source>
        <translation>Übernimmt keine Schließtage mehr aus der Datei</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Also closed: the dates in %1</source>
        <translation>Ebenfalls geschlossen: die Daten in %1</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>The schedule takes closed dates from %1. Take them from %2 instead?</source>
        <translation>Der Zeitplan übernimmt die Schließtage aus %1. Stattdessen aus %2 übernehmen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The events of %1 repeat: the schedule takes its closed dates from the file, so that they go on closing dates in the years to come.</source>
        <translation>Die Termine von %1 wiederholen sich: Der Zeitplan übernimmt seine Schließtage aus der Datei, damit sie auch in den kommenden Jahren Tage schließen.</translation>
    </message>
</context>
<context>
    <name>TDlgStampText</name>
    <message>
        <location filename="../src/gui/uDlgStampText.cpp" line="+31"/>
        <source>Open Text File</source>
        <translation>Textdatei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt *.log);;All files (*)</source>
        <translation>Textdateien (*.txt *.log);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stamp Text</source>
        <translation>Text stempeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Lines to stamp (paste them, or open a text file):</source>
        <translation>&amp;Zeilen zum Stempeln (einfügen oder eine Textdatei öffnen):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lines to stamp</source>
        <translation>Zeilen zum Stempeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each line gets a stamp in front of it; Ctrl+Enter stamps them</source>
        <translation>Jede Zeile erhält einen Zeitstempel davor; Strg+Eingabe stempelt sie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Open File...</source>
        <translation>Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stamp the lines</source>
        <translation>Zeilen stempeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the lines in the box with those of %1?</source>
        <translation>Die Zeilen im Feld durch die aus %1 ersetzen?</translation>
    </message>
</context>
<context>
    <name>THoralog</name>
    <message>
        <location filename="../src/gui/uHoralog.cpp" line="+78"/>
        <source>Kelvar &amp; Pellam&apos;s Horalog</source>
        <translation>Horalog von Kelvar &amp; Pellam</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+2"/>
        <source>(hours)</source>
        <translation>(Uhr)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valid &amp;hours end:</source>
        <translation>Gültige Stunden &amp;bis:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Min. time between:</source>
        <translation>&amp;Mindestabstand:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>(minutes)</source>
        <translation>(Minuten)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Max. time &amp;between:</source>
        <translation>Hö&amp;chstabstand:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Timestamps desired:</source>
        <translation>&amp;Anzahl Zeitstempel:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear &amp;list when generating</source>
        <translation>&amp;Vor dem Erzeugen Liste leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep final timestamp</source>
        <translation>Letzten Zeitstempel &amp;behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save settings on exit</source>
        <translation>Einstellungen beim Beenden &amp;speichern</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Start &amp;date:</source>
        <translation>&amp;Startdatum:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Valid hours start:</source>
        <translation>Gültige Stunden &amp;von:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Generate!</source>
        <translation>E&amp;rzeugen!</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save settings</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set &amp;Format...</source>
        <translation>&amp;Format festlegen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sc&amp;hedule...</source>
        <translation>&amp;Zeitplan...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rhythm...</source>
        <translation>&amp;Rhythmus...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time &amp;zone...</source>
        <translation>Zeitz&amp;one...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear the list now</source>
        <translation>Liste jetzt &amp;leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Generate a list now</source>
        <translation>Liste jetzt &amp;erzeugen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stamp &amp;text...</source>
        <translation>&amp;Text stempeln...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep final timestamp as next starting time</source>
        <translation>Letzten Zeitstempel als nächsten Startzeitpunkt behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Usage</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Über Horalog</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogSettings.cpp" line="+40"/>
        <source>%1; the stamps are made without a zone</source>
        <translation>%1; die Zeitstempel werden ohne Zone erzeugt</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogAccess.cpp" line="+28"/>
        <source>Generated stamps</source>
        <translation>Erzeugte Zeitstempel</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogRhythm.cpp" line="+18"/>
        <source>%1; the gaps are drawn uniformly until the file is mended</source>
        <translation>%1; die Abstände werden gleichverteilt gezogen, bis die Datei berichtigt ist</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogSchedule.cpp" line="+28"/>
        <source>The schedule sets the hours (Settings &gt; Schedule...)</source>
        <translation>Der Zeitplan legt die Stunden fest (Einstellungen &gt; Zeitplan...)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1; the schedule is off until it is changed in Settings &gt; Schedule</source>
        <translation>%1; der Zeitplan ist aus, bis er unter Einstellungen &gt; Zeitplan geändert wird</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The schedule ends at %1: this Generate made %2 of its %3 stamps.</source>
        <translation>Der Zeitplan endet am %1: Erzeugen hat diesmal %2 von %3 Zeitstempeln geliefert.</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogStampText.cpp" line="+24"/>
        <source>The schedule ends at %1: %2 of the %3 lines were stamped, and the rest left out.</source>
        <translation>Der Zeitplan endet am %1: %2 der %3 Zeilen wurden gestempelt, der Rest ausgelassen.</translation>
    </message>
</context>
<context>
    <name>TUsageBox</name>
    <message>
        <location filename="../src/gui/uUsage.cpp" line="+19"/>
        <source>Horalog Help</source>
        <translation>Horalog-Hilfe</translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <location filename="../src/engine/time/ZoneRules.cpp" line="+86"/>
        <source>&apos;%1&apos; is not a time zone of the tz database</source>
        <translation>„%1“ ist keine Zeitzone der tz-Datenbank</translation>
    </message>
</context>
<context>
    <name>horalog</name>
    <message>
        <location filename="../src/commandline/CommandLine.cpp" line="+37"/>
        <source>make lists of random date-time stamps in a window</source>
        <translation>Listen zufälliger Zeitstempel in einem Fenster erzeugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the Horalog window, which makes lists of random date-time stamps in increasing order; the settings are kept in %1.</source>
        <translation>Das Horalog-Fenster öffnen, das Listen zufälliger Zeitstempel in aufsteigender Reihenfolge erzeugt; die Einstellungen werden in %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s options</source>
        <translation>Qt-Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt&apos;s own options, such as -style NAME, are passed to Qt.</source>
        <translation>Optionen von Qt selbst, etwa -style NAME, werden an Qt weitergereicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit status</source>
        <translation>Rückgabewert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 when the window is closed, and after --help or --version; 2 for a fault in the options (one line on standard error, nothing on standard output), before any window opens.</source>
        <translation>0, wenn das Fenster geschlossen wird, sowie nach --help oder --version; 2 bei einem Fehler in den Optionen (eine Zeile auf der Standardfehlerausgabe, nichts auf der Standardausgabe), bevor ein Fenster aufgeht.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Start the random generator from N, from 0 to 4294967295, instead of the clock, to make the same lists again; horalog-cli --seed N makes them too.</source>
        <translation>Den Zufallsgenerator mit N starten (0 bis 4294967295) statt mit der Uhr, um dieselben Listen erneut zu erzeugen; horalog-cli --seed N erzeugt sie ebenso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
</context>
<context>
    <name>horalog-cli</name>
    <message>
        <location filename="../src/cli/CliOptions.cpp" line="+30"/>
        <source>%1 from %2 to %3</source>
        <translation>%1 von %2 bis %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a date; give %2</source>
        <translation>„%1“ ist kein Datum; erwartet: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+37"/>
        <source>%1 is out of range; give %2</source>
        <translation>%1 liegt außerhalb des Bereichs; erwartet: %2</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1; give a name that --zones lists</source>
        <translation>%1; einen Namen angeben, den --zones auflistet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>START-END, whole hours from %1 to %2</source>
        <translation>START-END, ganze Stunden von %1 bis %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a range of hours; give %2</source>
        <translation>„%1“ ist kein Stundenbereich; erwartet: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 must be one line; give it without line breaks</source>
        <translation>%1 muss eine Zeile sein; ohne Zeilenumbrüche angeben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the file name is empty; give %1</source>
        <translation>der Dateiname ist leer; %1 angeben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is not an element; give %2</source>
        <translation>„%1“ ist kein Element; erwartet: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the file name after @ is empty; give @ and the path of a file of closed dates</source>
        <translation>der Dateiname nach @ ist leer; @ und den Pfad einer Datei mit Schließtagen angeben</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stamps</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text of the line</source>
        <translation>Text der Zeile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; is not an output; give %2</source>
        <translation>„%1“ ist keine Ausgabe; erwartet: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>give a number of streams from 1 to %1</source>
        <translation>eine Anzahl von Strömen von 1 bis %1 angeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; is not a whole number; %2</source>
        <translation>„%1“ ist keine ganze Zahl; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is out of range; %2</source>
        <translation>%1 liegt außerhalb des Bereichs; %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--columns picks the columns of records; give --output csv or --output jsonl too</source>
        <translation>--columns wählt die Spalten von Datensätzen; auch --output csv oder --output jsonl angeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the column stream numbers the streams of --streams; give --streams too</source>
        <translation>die Spalte stream nummeriert die Ströme von --streams; auch --streams angeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the column line holds the lines that --stamp stamps; give --stamp too</source>
        <translation>die Spalte line enthält die Zeilen, die --stamp stempelt; auch --stamp angeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--separator goes between a stamp and its line in text; the records of --output %1 put them in columns of their own, so give one of the two</source>
        <translation>--separator steht im Text zwischen einem Zeitstempel und seiner Zeile; die Datensätze von --output %1 setzen beide in eigene Spalten, also nur eines der beiden angeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV records end with CR LF already, so --crlf would change nothing; give one of the two</source>
        <translation>CSV-Datensätze enden bereits mit CR LF, --crlf würde also nichts ändern; nur eines der beiden angeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stamp stamps the lines it reads with one sequence of stamps, and --streams makes sequences of their own; give one of the two</source>
        <translation>--stamp stempelt die gelesenen Zeilen mit einer einzigen Folge von Zeitstempeln, und --streams erzeugt eigene Folgen; nur eines der beiden angeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--only picks some of the streams of --streams; give --streams too</source>
        <translation>--only wählt einige der Ströme von --streams; auch --streams angeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--only: stream %1 is not among the %2 streams; give streams from 0 to %3</source>
        <translation>--only: Strom %1 ist nicht unter den %2 Strömen; Ströme von 0 bis %3 angeben</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>whole minutes from %1 to %2</source>
        <translation>ganze Minuten von %1 bis %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>whole minutes</source>
        <translation>ganze Minuten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read the settings from FILE instead of %1. The file is only read, never written; it must be a regular file.</source>
        <translation>Die Einstellungen aus FILE statt aus %1 lesen. Die Datei wird nur gelesen, nie geschrieben; sie muss eine reguläre Datei sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the path of a settings file</source>
        <translation>den Pfad einer Einstellungsdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print N stamps, a whole number from 0 up (not limited to the window&apos;s 100). Default: the settings file&apos;s quantity.</source>
        <translation>N Zeitstempel ausgeben, eine ganze Zahl ab 0 (nicht auf die 100 des Fensters begrenzt). Vorgabe: die Anzahl aus der Einstellungsdatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Stamp lines of text instead of printing N stamps: read the lines of FILE (standard input for - or none) and write each behind a stamp of its own and the separator (one blank unless --separator gives another), the stamps made as for --count (the same generator, settings and options), one for each line. Every line is stamped, blank ones too, as ts of moreutils stamps them. A line&apos;s bytes are copied as they stand, whatever their encoding, NUL bytes and its own ending (LF or CR LF) included; a last line without an ending is written without one. Lines of any length pass through in bounded memory. With a schedule, a line that its end leaves without a stamp is left out, with the rest; --spread spreads as many stamps as there are lines (counted first; standard input is kept in a scratch file for it). It goes with neither --count nor --crlf.</source>
        <translation>Zeilen eines Textes stempeln, statt N Zeitstempel auszugeben: die Zeilen von FILE lesen (Standardeingabe bei - oder ohne Angabe) und jede hinter einem eigenen Zeitstempel und dem Trenner ausgeben (ein Leerzeichen, sofern --separator keinen anderen angibt), die Zeitstempel erzeugt wie bei --count (derselbe Generator, dieselben Einstellungen und Optionen), einer für jede Zeile. Jede Zeile wird gestempelt, auch leere, so wie ts aus moreutils sie stempelt. Die Bytes einer Zeile werden unverändert kopiert, gleich in welcher Kodierung, samt NUL-Bytes und ihrem eigenen Zeilenende (LF oder CR LF); eine letzte Zeile ohne Zeilenende wird ohne eines geschrieben. Zeilen beliebiger Länge laufen mit begrenztem Speicher durch. Mit einem Zeitplan wird eine Zeile, die sein Ende ohne Zeitstempel lässt, ausgelassen, samt dem Rest; --spread verteilt so viele Zeitstempel, wie es Zeilen gibt (zuerst gezählt; die Standardeingabe wird dafür in einer temporären Datei gehalten). Geht weder mit --count noch mit --crlf zusammen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the path of a text file, or - for standard input</source>
        <translation>den Pfad einer Textdatei oder - für die Standardeingabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --stamp, the text between a stamp and its line instead of one blank; it may be empty.</source>
        <translation>Mit --stamp der Text zwischen einem Zeitstempel und seiner Zeile statt eines Leerzeichens; er darf leer sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the separator</source>
        <translation>der Trenner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed the random generator with N, from 0 to 4294967295: the same seed and settings give the same lines again, here and in the window (horalog --seed N). Default: the clock, as the window seeds itself.</source>
        <translation>Den Zufallsgenerator mit N starten (0 bis 4294967295): Derselbe Startwert und dieselben Einstellungen ergeben wieder dieselben Zeilen, hier und im Fenster (horalog --seed N). Vorgabe: die Uhr, wie das Fenster sich selbst startet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start at midnight of DATE (yyyy-mm-dd), or continue after an exact stamp (yyyy-mm-ddThh:mm:ss; without the seconds, or with a blank for the T, also), from %1 to %2. With a zone (--zone), DATE means the first instant of that day there (after the jump where its midnight does not exist), and an offset after the time (Z or +01:00, as date -Iseconds writes it) names that instant. Without a zone an offset is ignored: the stamps carry no zone, so the clock time as written is the stamp. Default: the settings file&apos;s start date.</source>
        <translation>Um Mitternacht von DATE (yyyy-mm-dd) beginnen oder nach einem genauen Zeitstempel fortfahren (yyyy-mm-ddThh:mm:ss; auch ohne die Sekunden oder mit einem Leerzeichen statt des T), von %1 bis %2. Mit einer Zone (--zone) bedeutet DATE den ersten Zeitpunkt dieses Tages dort (nach dem Sprung, wo seine Mitternacht nicht existiert), und ein Versatz nach der Uhrzeit (Z oder +01:00, wie date -Iseconds ihn schreibt) benennt diesen Zeitpunkt. Ohne Zone wird ein Versatz übergangen: Die Zeitstempel haben keine Zone, also ist die Uhrzeit, wie geschrieben, der Zeitstempel. Vorgabe: das Startdatum aus der Einstellungsdatei.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Make the stamps in the time zone NAME of the system&apos;s tz database (Europe/Berlin, America/St_Johns, UTC, Etc/GMT+5; local for this machine&apos;s zone; --zones lists the names): each stamp is then an instant, shown as the zone&apos;s clock reads it, so no stamp is a reading that the clocks jump over and the stamps never go back when the clocks do. The gaps are elapsed time, so a log keeps its real spacing across a change of the clocks; the window of valid hours, a schedule&apos;s days, hours and closed dates and the hours of --busy are judged on the zone&apos;s clock, as a working day is lived there. A move to a start that the clocks jump over goes to the first instant after the jump; a reading shown twice takes its first occurrence after the stamp before. In a zone whose offset does not change over the run, the stamps are those of the run without a zone. --iso then adds the offset (+01:00, +00:00 for UTC), --strftime may show %z, %:z and %Z, and a record&apos;s epoch_ms is the instant. Default: the settings file&apos;s [Settings] TimeZone, else none: the clock time as written.</source>
        <translation>Die Zeitstempel in der Zeitzone NAME der tz-Datenbank des Systems erzeugen (Europe/Berlin, America/St_Johns, UTC, Etc/GMT+5; local für die Zone dieses Rechners; --zones listet die Namen): Jeder Zeitstempel ist dann ein Zeitpunkt, gezeigt, wie die Uhr der Zone ihn anzeigt, daher ist kein Zeitstempel eine Uhrzeit, die die Uhren überspringen, und die Zeitstempel gehen nie zurück, wenn die Uhren es tun. Die Abstände sind verstrichene Zeit, daher behält ein Protokoll über eine Zeitumstellung hinweg seine echten Abstände; das Fenster der gültigen Stunden, die Tage, Stunden und Schließtage eines Zeitplans und die Stunden von --busy werden nach der Uhr der Zone beurteilt, so wie ein Arbeitstag dort gelebt wird. Ein Start, den die Uhren überspringen, wird auf den ersten Zeitpunkt nach dem Sprung gelegt; eine zweimal gezeigte Uhrzeit nimmt ihr erstes Auftreten nach dem vorigen Zeitstempel. In einer Zone, deren Versatz sich während des Laufs nicht ändert, sind die Zeitstempel die des Laufs ohne Zone. --iso fügt dann den Versatz an (+01:00, +00:00 für UTC), --strftime kann %z, %:z und %Z zeigen, und epoch_ms eines Datensatzes ist der Zeitpunkt. Vorgabe: [Settings] TimeZone aus der Einstellungsdatei, sonst keine: die Uhrzeit, wie geschrieben.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>How the gaps are distributed between MIN and MAX: uniform (the designed draw, the default), exponential[:MEAN] (the arrivals of a Poisson process with a mean gap of MEAN minutes, by default the midpoint of MIN and MAX) or lognormal:MEDIAN:SIGMA (a log-normal gap of MEDIAN minutes, SIGMA the spread of its logarithm). A shape is kept within MIN and MAX by drawing from it conditioned on them, never by moving a gap onto a bound. Any shape but uniform counts its gaps in working time: the schedule&apos;s or, without one, the window of valid hours every day, so that no stamp is moved into the window. In a zone (--zone) that working time and the hours of --busy are the zone&apos;s clock, and the gaps elapsed time. Default: the settings file&apos;s [Rhythm] Gaps, else uniform.</source>
        <translation>Wie die Abstände zwischen MIN und MAX verteilt sind: uniform (die vorgesehene Ziehung, die Vorgabe), exponential[:MEAN] (die Ankünfte eines Poisson-Prozesses mit einem mittleren Abstand von MEAN Minuten, standardmäßig die Mitte von MIN und MAX) oder lognormal:MEDIAN:SIGMA (ein log-normaler Abstand von MEDIAN Minuten, SIGMA die Streuung seines Logarithmus). Eine Form wird innerhalb von MIN und MAX gehalten, indem aus ihr unter dieser Bedingung gezogen wird, nie, indem ein Abstand auf eine Grenze verschoben wird. Jede Form außer uniform zählt ihre Abstände in Arbeitszeit: der des Zeitplans oder, ohne einen, dem Fenster der gültigen Stunden an jedem Tag, damit kein Zeitstempel in das Fenster verschoben wird. In einer Zone (--zone) folgen diese Arbeitszeit und die Stunden von --busy der Uhr der Zone, und die Abstände sind verstrichene Zeit. Vorgabe: [Rhythm] Gaps aus der Einstellungsdatei, sonst uniform.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Print, instead of the stamps, what the run would do: its working time a week, the stamps expected in each hour of the week (a table of 7 rows and 24 columns), the expected share of gaps that MIN and MAX cut, and with an end the stamps expected up to it. Not in a time zone: the report is a steady week, which the weeks of a change of the clocks are not.</source>
        <translation>Statt der Zeitstempel ausgeben, was der Lauf tun würde: seine Arbeitszeit pro Woche, die erwarteten Zeitstempel in jeder Stunde der Woche (eine Tabelle aus 7 Zeilen und 24 Spalten), den erwarteten Anteil der Abstände, den MIN und MAX abschneiden, und mit einem Ende die bis dahin erwarteten Zeitstempel. Nicht in einer Zeitzone: Der Bericht gilt einer gleichbleibenden Woche, und die Wochen einer Zeitumstellung sind keine solche.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Print the stamps as text (the lines, the default), csv (RFC 4180 records with a header row, each ending with CR LF) or jsonl (JSON Lines: one object a line). A record&apos;s columns are seq (1, 2, ... in output order), stream (with --streams), stamp (the stamp as the line&apos;s format renders it), epoch_ms (the instant&apos;s milliseconds since 1970-01-01 00:00 UTC; without a zone the stamps carry none, so the clock reading counts as UTC) and line (with --stamp, the line without its ending); --columns picks them. CSV carries a line&apos;s bytes as they stand; JSON cannot hold bytes that are not UTF-8, so each invalid sequence becomes U+FFFD, and a line on standard error tells how many lines had one.</source>
        <translation>Die Zeitstempel als text (die Zeilen, die Vorgabe), csv (Datensätze nach RFC 4180 mit Kopfzeile, jede mit CR LF endend) oder jsonl (JSON Lines: ein Objekt pro Zeile) ausgeben. Die Spalten eines Datensatzes sind seq (1, 2, ... in Ausgabereihenfolge), stream (mit --streams), stamp (der Zeitstempel, wie das Format der Zeile ihn darstellt), epoch_ms (die Millisekunden des Zeitpunkts seit 1970-01-01 00:00 UTC; ohne Zone haben die Zeitstempel keine, daher zählt die Uhrzeit als UTC) und line (mit --stamp, die Zeile ohne ihr Zeilenende); --columns wählt sie aus. CSV trägt die Bytes einer Zeile unverändert; JSON kann keine Bytes aufnehmen, die kein UTF-8 sind, daher wird jede ungültige Folge zu U+FFFD, und eine Zeile auf der Standardfehlerausgabe meldet, wie viele Zeilen eine hatten.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Make N independent streams of stamps, numbered 0 to N-1 (at most %1), each from the same settings and options and each of --count stamps, merged in the order of their instants (equal ones in the order of their streams). Stream k&apos;s stamps depend on the seed and k alone: its generator is seeded with the low 32 bits of SplitMix64&apos;s finaliser of seed * 2^32 + k. A text line starts with its stream&apos;s number and a blank.</source>
        <translation>N unabhängige Ströme von Zeitstempeln erzeugen, nummeriert von 0 bis N-1 (höchstens %1), jeder aus denselben Einstellungen und Optionen und mit je --count Zeitstempeln, in der Reihenfolge ihrer Zeitpunkte zusammengeführt (gleiche in der Reihenfolge ihrer Ströme). Die Zeitstempel von Strom k hängen nur vom Startwert und von k ab: Sein Generator wird mit den unteren 32 Bit des Finalisierers von SplitMix64 für seed * 2^32 + k gestartet. Eine Textzeile beginnt mit der Nummer ihres Stroms und einem Leerzeichen.</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>List the names --zone takes, one a line, and end.</source>
        <translation>Die Namen auflisten, die --zone annimmt, einen pro Zeile, und beenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the stamps&apos; instants in UTC, while the window and the schedule are still judged on the zone&apos;s clock (office hours in Berlin, logged in UTC). It needs a zone, since without one the stamps have no instant.</source>
        <translation>Die Zeitpunkte der Zeitstempel in UTC zeigen, während das Fenster und der Zeitplan weiter nach der Uhr der Zone beurteilt werden (Bürozeiten in Berlin, protokolliert in UTC). Braucht eine Zone, da die Zeitstempel ohne eine keinen Zeitpunkt haben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shortest gap between two stamps, %1, at most the longest gap.</source>
        <translation>Der kürzeste Abstand zwischen zwei Zeitstempeln, %1, höchstens der längste Abstand.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The longest gap between two stamps, %1, at least the shortest gap. A gap is drawn in whole seconds from MIN*60 to MAX*60-1; when MIN equals MAX, every gap is MIN*60 seconds exactly.</source>
        <translation>Der längste Abstand zwischen zwei Zeitstempeln, %1, mindestens der kürzeste Abstand. Ein Abstand wird in ganzen Sekunden von MIN*60 bis MAX*60-1 gezogen; wenn MIN gleich MAX ist, ist jeder Abstand genau MIN*60 Sekunden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply the daily window of valid hours from START:00:00 to END:00:00, whole hours from %1 to %2. After each gap a stamp outside the window is moved: when START comes before END, one before START to START of its day and one after END to START of the next day, each plus a fresh draw of 0 to (MAX-MIN)*60-1 seconds; when END comes before START (a window past midnight), one between END and START to START plus as much as it passed END. So a stamp stays outside when that draw or that overshoot is longer than the window, and a window whose START equals its END moves nothing. For working days, several ranges a day, closed dates and an end, see --days, --hours, --closed and --until: with a schedule the window only gives the working hours that --hours does not.</source>
        <translation>Das tägliche Fenster der gültigen Stunden von START:00:00 bis END:00:00 anwenden, ganze Stunden von %1 bis %2. Nach jedem Abstand wird ein Zeitstempel außerhalb des Fensters verschoben: Liegt START vor END, einer vor START auf START seines Tages und einer nach END auf START des nächsten Tages, jeweils plus einer neuen Ziehung von 0 bis (MAX-MIN)*60-1 Sekunden; liegt END vor START (ein Fenster über Mitternacht), einer zwischen END und START auf START plus so viel, wie er über END hinausging. Ein Zeitstempel bleibt also außerhalb, wenn diese Ziehung oder dieser Überhang länger als das Fenster ist, und ein Fenster, dessen START gleich seinem END ist, verschiebt nichts. Für Arbeitstage, mehrere Bereiche am Tag, Schließtage und ein Ende siehe --days, --hours, --closed und --until: Mit einem Zeitplan gibt das Fenster nur die Arbeitsstunden vor, die --hours nicht angibt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Let the stamps fall at any hour.</source>
        <translation>Die Zeitstempel zu jeder Stunde fallen lassen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make the stamps on these working weekdays only: mon-fri, sun-thu, ranges that wrap the week (fri-mon), lists (mon,wed,fri or mon-wed,fri), all, or seven 0/1 from Monday to Sunday (1111100); three-letter English names in any case. Default: the settings file&apos;s [Schedule] Days, else Monday to Friday.</source>
        <translation>Die Zeitstempel nur an diesen Arbeitswochentagen erzeugen: mon-fri, sun-thu, Bereiche über das Wochenende hinweg (fri-mon), Listen (mon,wed,fri oder mon-wed,fri), all oder sieben 0/1 von Montag bis Sonntag (1111100); englische Namen aus drei Buchstaben in beliebiger Schreibung. Vorgabe: [Schedule] Days aus der Einstellungsdatei, sonst Montag bis Freitag.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The working hours, HH:MM-HH:MM from 00:00 to 24:00: ranges joined by commas for every working day (09:00-12:00,13:00-17:30), or groups DAYS RANGE[,RANGE...] joined by ; (mon-thu 09:00-17:00; fri 09:00-13:00), a weekday that no group names having no hours. A range whose end is not after its start runs past midnight (22:00-06:00) and belongs to the day it starts on; the ranges of a day may not overlap, nor may a range past midnight overlap the next day&apos;s. Default: the settings file&apos;s [Schedule] Hours, else the window of valid hours (START:00-END:00, or the whole day with --no-window).</source>
        <translation>Die Arbeitsstunden, HH:MM-HH:MM von 00:00 bis 24:00: Bereiche durch Kommas getrennt für jeden Arbeitstag (09:00-12:00,13:00-17:30) oder Gruppen DAYS RANGE[,RANGE...] durch ; getrennt (mon-thu 09:00-17:00; fri 09:00-13:00), wobei ein Wochentag, den keine Gruppe nennt, keine Stunden hat. Ein Bereich, dessen Ende nicht nach seinem Anfang liegt, reicht über Mitternacht (22:00-06:00) und gehört zu dem Tag, an dem er beginnt; die Bereiche eines Tages dürfen sich nicht überschneiden, ebenso wenig ein Bereich über Mitternacht mit denen des nächsten Tages. Vorgabe: [Schedule] Hours aus der Einstellungsdatei, sonst das Fenster der gültigen Stunden (START:00-END:00, oder der ganze Tag mit --no-window).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No stamps on these dates: yyyy-mm-dd and yyyy-mm-dd..yyyy-mm-dd (both included) joined by commas, or @FILE: a text file with one date or range a line (# comments and blank lines allowed), or an iCalendar file (one that starts with BEGIN:VCALENDAR) whose events close the dates they cover, recurrences included up to the end (--until) or ten years after the start. A closed date closes the hours that start on it. May be given more than once; the dates of all of them take the place of the settings file&apos;s [Schedule] Closed and ClosedFile.</source>
        <translation>Keine Zeitstempel an diesen Tagen: yyyy-mm-dd und yyyy-mm-dd..yyyy-mm-dd (beide eingeschlossen) durch Kommas getrennt, oder @FILE: eine Textdatei mit einem Datum oder Bereich pro Zeile (# Kommentare und Leerzeilen erlaubt) oder eine iCalendar-Datei (eine, die mit BEGIN:VCALENDAR beginnt), deren Termine die Tage schließen, die sie abdecken, Wiederholungen eingeschlossen bis zum Ende (--until) oder zehn Jahre nach dem Start. Ein Schließtag schließt die Stunden, die an ihm beginnen. Darf mehrfach angegeben werden; die Tage aller Angaben treten an die Stelle von [Schedule] Closed und ClosedFile aus der Einstellungsdatei.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stamp at or after DATE (yyyy-mm-dd, its midnight) or the stamp, in the forms --start takes, which must come after the start. A run that reaches it stops there and tells on standard error how many stamps it made (exit status 0). Default: the settings file&apos;s [Schedule] Until, else no end.</source>
        <translation>Kein Zeitstempel zu oder nach DATE (yyyy-mm-dd, dessen Mitternacht) oder dem Zeitstempel, in den Formen, die --start annimmt; muss nach dem Start liegen. Ein Lauf, der es erreicht, hält dort an und meldet auf der Standardfehlerausgabe, wie viele Zeitstempel er erzeugt hat (Rückgabewert 0). Vorgabe: [Schedule] Until aus der Einstellungsdatei, sonst kein Ende.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spread the N stamps over the working time from the start to the end (--until, or the settings file&apos;s [Schedule] Until): the stamps and the end cut it into N+1 gaps, each from MIN to MAX minutes of working time in whole seconds. When they cannot fit, no stamp is made and the message says what would fit (exit status 2).</source>
        <translation>Die N Zeitstempel über die Arbeitszeit vom Start bis zum Ende verteilen (--until oder [Schedule] Until aus der Einstellungsdatei): Die Zeitstempel und das Ende teilen sie in N+1 Abstände, jeder von MIN bis MAX Minuten Arbeitszeit in ganzen Sekunden. Passen sie nicht, wird kein Zeitstempel erzeugt, und die Meldung sagt, was passen würde (Rückgabewert 2).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rates by hour of the week, from 0.01 to 100 (1 where nothing is said), for exponential gaps: groups DAYS HH:MM-HH:MM xRATE[, ...] joined by ;, or DAYS xRATE for whole days, which ranges given beside it override. The gap after a stamp is the first arrival of a Poisson process whose intensity is the rate over the mean gap, conditioned on MIN and MAX; with a schedule only working time counts. Default: the settings file&apos;s [Rhythm] Busy, else none.</source>
        <translation>Raten nach Stunde der Woche, von 0.01 bis 100 (1, wo nichts angegeben ist), für exponentielle Abstände: Gruppen DAYS HH:MM-HH:MM xRATE[, ...] durch ; getrennt, oder DAYS xRATE für ganze Tage, die daneben angegebene Bereiche überschreiben. Der Abstand nach einem Zeitstempel ist die erste Ankunft eines Poisson-Prozesses, dessen Intensität die Rate durch den mittleren Abstand ist, bedingt auf MIN und MAX; mit einem Zeitplan zählt nur Arbeitszeit. Vorgabe: [Rhythm] Busy aus der Einstellungsdatei, sonst keine.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Render the date through PATTERN, in the tokens of the format dialog: d dd (day), ddd dddd (weekday name), m mm mmm mmmm (month: m is the month, n the minute), yy yyyy (year), / for the locale&apos;s date separator, &quot;text&quot; as it stands. For the conversions of date +FORMAT (%d, %m, %Y) use --strftime.</source>
        <translation>Das Datum nach PATTERN darstellen, in den Platzhaltern des Formatdialogs: d dd (Tag), ddd dddd (Name des Wochentags), m mm mmm mmmm (Monat: m ist der Monat, n die Minute), yy yyyy (Jahr), / für das Datumstrennzeichen des Gebietsschemas, &quot;text&quot; unverändert. Für die Umwandlungen von date +FORMAT (%d, %m, %Y) --strftime verwenden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the date pattern</source>
        <translation>das Datumsmuster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Render the time through PATTERN, in the tokens of the format dialog: h hh (hour), n nn (minute: n is the minute, m the month, so hh:mm:ss shows the month where the minutes were meant), s ss (second), ampm, : for the locale&apos;s time separator, &quot;text&quot; as it stands. For the conversions of date +FORMAT (%H:%M:%S) use --strftime.</source>
        <translation>Die Uhrzeit nach PATTERN darstellen, in den Platzhaltern des Formatdialogs: h hh (Stunde), n nn (Minute: n ist die Minute, m der Monat, daher zeigt hh:mm:ss den Monat, wo die Minuten gemeint waren), s ss (Sekunde), ampm, : für das Uhrzeittrennzeichen des Gebietsschemas, &quot;text&quot; unverändert. Für die Umwandlungen von date +FORMAT (%H:%M:%S) --strftime verwenden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the time pattern</source>
        <translation>das Uhrzeitmuster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text in front of the first element, blanks included.</source>
        <translation>Der Text vor dem ersten Element, Leerzeichen eingeschlossen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>the text</source>
        <translation>der Text</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The text between the two elements.</source>
        <translation>Der Text zwischen den beiden Elementen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text after the last element.</source>
        <translation>Der Text nach dem letzten Element.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first element of the line: %1, in any case.</source>
        <translation>Das erste Element der Zeile: %1, in beliebiger Schreibung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The last element of the line: %1, in any case.</source>
        <translation>Das letzte Element der Zeile: %1, in beliebiger Schreibung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ISO 8601 lines such as 2050-01-01T00:52:22: the date, T, the time, no other text. The pattern, text and element options apply on top of it. With a zone, RFC 3339 lines with the offset: 2050-03-27T03:30:00+02:00, UTC&apos;s written +00:00 (as date --rfc-3339 writes it), so every line has the same shape; then only --in-front and --after apply on top.</source>
        <translation>Zeilen nach ISO 8601 wie 2050-01-01T00:52:22: das Datum, T, die Uhrzeit, kein anderer Text. Die Muster-, Text- und Elementoptionen wirken zusätzlich. Mit einer Zone Zeilen nach RFC 3339 mit dem Versatz: 2050-03-27T03:30:00+02:00, UTC als +00:00 geschrieben (wie date --rfc-3339 es schreibt), sodass jede Zeile dieselbe Gestalt hat; dann wirken nur --in-front und --after zusätzlich.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make the whole line from FORMAT, as date +FORMAT takes it: %1, each after any of the flags - (no fill), _ (blanks), 0 (zeros) and ^ (capitals). Names and AM/PM follow the locale as the patterns&apos; do (English in the C locale), and %c %x %X %r are the C locale&apos;s forms with them. %N is the fraction of the second as GNU date writes it (the stamps are whole seconds). With a zone (--zone), %z %:z %Z show its offset and abbreviation and %s counts the instant&apos;s epoch seconds; without one %z %:z %Z are refused and %s counts the stamp as a time in UTC. Another conversion is refused. It takes the place of the patterns, texts and elements, and goes with none of their options nor --iso.</source>
        <translation>Die ganze Zeile aus FORMAT erzeugen, wie date +FORMAT es annimmt: %1, jeweils nach einem der Schalter - (keine Auffüllung), _ (Leerzeichen), 0 (Nullen) und ^ (Großbuchstaben). Namen und AM/PM folgen dem Gebietsschema wie bei den Mustern (Englisch im C-Gebietsschema), und %c %x %X %r sind damit die Formen des C-Gebietsschemas. %N ist der Sekundenbruchteil, wie GNU date ihn schreibt (die Zeitstempel sind ganze Sekunden). Mit einer Zone (--zone) zeigen %z %:z %Z ihren Versatz und ihre Abkürzung, und %s zählt die Epochensekunden des Zeitpunkts; ohne eine werden %z %:z %Z abgelehnt, und %s zählt den Zeitstempel als Zeit in UTC. Jede andere Umwandlung wird abgelehnt. Tritt an die Stelle der Muster, Texte und Elemente und geht mit keiner ihrer Optionen noch mit --iso zusammen.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The columns of --output csv or jsonl, in this order: names joined by commas from %1. Default: all of those the run has, in that order.</source>
        <translation>Die Spalten von --output csv oder jsonl, in dieser Reihenfolge: Namen durch Kommas getrennt aus %1. Vorgabe: alle, die der Lauf hat, in dieser Reihenfolge.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>With --streams, print stream K alone, or the streams A to B: exactly their rows of the whole run, so that runs of ranges merged by time (ties by stream) make the whole run.</source>
        <translation>Mit --streams nur den Strom K oder die Ströme A bis B ausgeben: genau ihre Zeilen des ganzen Laufs, sodass zeitlich zusammengeführte Läufe von Bereichen (bei Gleichstand nach Strom) den ganzen Lauf ergeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End each line with CR LF instead of LF.</source>
        <translation>Jede Zeile mit CR LF statt LF beenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tell on standard error which settings file and seed the run used, and its last stamp, so that the list can be made again or continued.</source>
        <translation>Einstellungsdatei, Startwert und letzten Zeitstempel des Laufs auf der Standardfehlerausgabe melden, damit sich die Liste erneut erzeugen oder fortsetzen lässt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>print random date-time stamps in increasing order</source>
        <translation>zufällige Zeitstempel in aufsteigender Reihenfolge ausgeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print random date-time stamps in increasing order, one line each, made as Horalog&apos;s window makes them: the same generator, window of valid hours, patterns and texts, from the same settings file (%1 unless --settings names another) and the same locale. Options change single inputs of the file.</source>
        <translation>Zufällige Zeitstempel in aufsteigender Reihenfolge ausgeben, einen pro Zeile, erzeugt wie im Fenster von Horalog: derselbe Generator, dasselbe Fenster der gültigen Stunden, dieselben Muster und Texte, aus derselben Einstellungsdatei (%1, sofern --settings keine andere nennt) und demselben Gebietsschema. Optionen ändern einzelne Eingaben der Datei.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With a schedule (--days, --hours, --closed, --until, --spread, or [Schedule] Enabled=1 in the file), each gap is counted in working time: the hours of the working days that are not closed. The time outside them does not count, so every stamp lies in working time and a gap that reaches the end of a range goes on at the start of the next. A start outside working time starts counting at the next range.</source>
        <translation>Mit einem Zeitplan (--days, --hours, --closed, --until, --spread oder [Schedule] Enabled=1 in der Datei) wird jeder Abstand in Arbeitszeit gezählt: den Stunden der Arbeitstage, die nicht geschlossen sind. Die Zeit außerhalb zählt nicht, daher liegt jeder Zeitstempel in der Arbeitszeit, und ein Abstand, der das Ende eines Bereichs erreicht, geht am Anfang des nächsten weiter. Ein Start außerhalb der Arbeitszeit beginnt mit dem Zählen am nächsten Bereich.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exit status</source>
        <translation>Rückgabewert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 when every stamp was printed (also when the reader of a pipe stops early, and when a schedule&apos;s end stopped the run, which a line on standard error tells with how many stamps were made), 1 when the stamps would pass 31 December 9999 or closed dates leave no working time before it (the lines before are printed), the output cannot be written (a file then holds whole lines) or the lines to stamp stop being readable, 2 for a fault in the options, a settings file that cannot be read (or a key of its [Schedule] section), a file to stamp that cannot be read, or stamps that cannot be spread as asked (one line on standard error, nothing on standard output).</source>
        <translation>0, wenn jeder Zeitstempel ausgegeben wurde (auch wenn der Leser einer Pipe früher aufhört und wenn das Ende eines Zeitplans den Lauf angehalten hat, was eine Zeile auf der Standardfehlerausgabe mit der Zahl der erzeugten Zeitstempel meldet), 1, wenn die Zeitstempel den 9999-12-31 überschreiten würden oder Schließtage davor keine Arbeitszeit lassen (die Zeilen davor werden ausgegeben), die Ausgabe nicht geschrieben werden kann (eine Datei enthält dann ganze Zeilen) oder die zu stempelnden Zeilen nicht mehr lesbar sind, 2 bei einem Fehler in den Optionen, einer Einstellungsdatei, die nicht gelesen werden kann (oder einem Schlüssel ihres Abschnitts [Schedule]), einer zu stempelnden Datei, die nicht gelesen werden kann, oder Zeitstempeln, die sich nicht wie verlangt verteilen lassen (eine Zeile auf der Standardfehlerausgabe, nichts auf der Standardausgabe).</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>--stamp makes one stamp for each line it reads, so --count would change nothing; give one of the two</source>
        <translation>--stamp erzeugt einen Zeitstempel für jede gelesene Zeile, --count würde also nichts ändern; nur eines der beiden angeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--stamp keeps the ending of each line it reads, so --crlf would change nothing; give one of the two</source>
        <translation>--stamp behält das Zeilenende jeder gelesenen Zeile, --crlf würde also nichts ändern; nur eines der beiden angeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--separator goes between a stamp and the line it stamps, so it needs --stamp</source>
        <translation>--separator steht zwischen einem Zeitstempel und der gestempelten Zeile, braucht also --stamp</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--strftime makes the whole line, so %1 would change nothing; give one of the two</source>
        <translation>--strftime erzeugt die ganze Zeile, %1 würde also nichts ändern; nur eines der beiden angeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--hours gives the working hours, so %1 would change nothing; give one of the two</source>
        <translation>--hours gibt die Arbeitsstunden an, %1 würde also nichts ändern; nur eines der beiden angeben</translation>
    </message>
    <message>
        <location filename="../src/cli/CliOpen.cpp" line="+30"/>
        <location line="+16"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPlan.cpp" line="+29"/>
        <source>the settings file</source>
        <translation>die Einstellungsdatei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the minimum gap, %1 minutes from %2, is above the maximum gap, %3 minutes from %4; give a minimum at most the maximum (as in --min 30 --max 120)</source>
        <translation>der Mindestabstand, %1 Minuten aus %2, ist größer als der Höchstabstand, %3 Minuten aus %4; einen Mindestabstand von höchstens dem Höchstabstand angeben (wie in --min 30 --max 120)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1: %2; give a name that horalog-cli --zones lists, or leave it empty for none</source>
        <translation>%1: %2; einen Namen angeben, den horalog-cli --zones auflistet, oder leer lassen für keine</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--utc shows the instants of the stamps in UTC, and without a zone they have none; give --zone too (as in --zone Europe/Berlin --utc)</source>
        <translation>--utc zeigt die Zeitpunkte der Zeitstempel in UTC, und ohne Zone haben sie keine; auch --zone angeben (wie in --zone Europe/Berlin --utc)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--strftime: %1; give --zone (as in --zone Europe/Berlin), or [Settings] TimeZone in the settings file</source>
        <translation>--strftime: %1; --zone angeben (wie in --zone Europe/Berlin) oder [Settings] TimeZone in der Einstellungsdatei</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--iso with a zone writes the RFC 3339 stamp whole, so %1 would change it; give --strftime instead (as in --strftime &apos;%Y-%m-%dT%H:%M:%S%:z&apos;)</source>
        <translation>--iso mit einer Zone schreibt den RFC-3339-Zeitstempel vollständig, %1 würde ihn also ändern; stattdessen --strftime angeben (wie in --strftime &apos;%Y-%m-%dT%H:%M:%S%:z&apos;)</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>--spread: the stamps are spread up to an end; give --until too (as in --spread --until 2050-04-01 -n 60)</source>
        <translation>--spread: die Zeitstempel werden bis zu einem Ende verteilt; auch --until angeben (wie in --spread --until 2050-04-01 -n 60)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2 is not after the start, %3; give an end after it</source>
        <translation>%1: %2 liegt nicht nach dem Start, %3; ein Ende danach angeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 would change nothing: the working hours come from [%2] Hours in %3; give them with --hours instead</source>
        <translation>%1 würde nichts ändern: die Arbeitsstunden kommen aus [%2] Hours in %3; sie stattdessen mit --hours angeben</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1; give working days with hours that are not all closed (--days, --hours, --closed)</source>
        <translation>%1; Arbeitstage mit Stunden angeben, die nicht alle geschlossen sind (--days, --hours, --closed)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(as in --gaps exponential:60 --busy &apos;%1&apos;)</source>
        <translation>(wie in --gaps exponential:60 --busy &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--busy: %1 %2</source>
        <translation>--busy: %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--busy: %1; give --gaps exponential[:MEAN] too %2</source>
        <translation>--busy: %1; auch --gaps exponential[:MEAN] angeben %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--gaps: %1, and [%2] Busy in %3 gives rates; give --gaps exponential[:MEAN]</source>
        <translation>--gaps: %1, und [%2] Busy in %3 gibt Raten an; --gaps exponential[:MEAN] angeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--spread: %1</source>
        <translation>--spread: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--settings: cannot read %1 (%2); give a settings file that can be read</source>
        <translation>--settings: %1 kann nicht gelesen werden (%2); eine lesbare Einstellungsdatei angeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2; starting from %3 instead</source>
        <translation>%1: %2; stattdessen ab %3</translation>
    </message>
    <message>
        <location filename="../src/cli/CliReport.cpp" line="+37"/>
        <location line="+33"/>
        <source>cannot write to standard output: %1</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>--explain reports the steady week of a run on a clock that does not change, and in a time zone the weeks of a change of the clocks differ from it; give --explain without --zone (and without [Settings] TimeZone in %1)</source>
        <translation>--explain berichtet die gleichbleibende Woche eines Laufs auf einer Uhr, die sich nicht umstellt, und in einer Zeitzone weichen die Wochen einer Zeitumstellung davon ab; --explain ohne --zone angeben (und ohne [Settings] TimeZone in %1)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliOpen.cpp" line="+75"/>
        <source>--stamp: cannot read %1 (%2); give a text file that can be read, or - for standard input</source>
        <translation>--stamp: %1 kann nicht gelesen werden (%2); eine lesbare Textdatei angeben oder - für die Standardeingabe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--stamp: cannot count the lines of %1 for --spread (%2)</source>
        <translation>--stamp: die Zeilen von %1 können für --spread nicht gezählt werden (%2)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliRun.cpp" line="+52"/>
        <source>settings from %1</source>
        <translation>Einstellungen aus %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no settings file at %1: the designed settings</source>
        <translation>keine Einstellungsdatei unter %1: es gelten die Standardeinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seed %1 (make the same lines again with --seed %1)</source>
        <translation>Startwert %1 (mit --seed %1 entstehen dieselben Zeilen erneut)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliReport.cpp" line="+32"/>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of the lines held bytes that are not UTF-8, which JSON cannot carry: each such sequence is U+FFFD in their line</source>
        <translation>%1 der Zeilen enthielten Bytes, die kein UTF-8 sind und die JSON nicht tragen kann: jede solche Folge ist in ihrer Zeile U+FFFD</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 lines stamped: the schedule ends at %2, and the lines after them are left out</source>
        <translation>%1 Zeilen gestempelt: der Zeitplan endet am %2, und die Zeilen danach werden ausgelassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 stamps made, fewer than %2 a stream for some streams: the schedule ends at %3</source>
        <translation>%1 Zeitstempel erzeugt, bei einigen Strömen weniger als %2 pro Strom: der Zeitplan endet am %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 stamps made: the schedule ends at %3</source>
        <translation>%1 von %2 Zeitstempeln erzeugt: der Zeitplan endet am %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the last stamp is %1 (continue after it with --start %1)</source>
        <translation>der letzte Zeitstempel ist %1 (mit --start %1 geht es danach weiter)</translation>
    </message>
</context>
</TS>
