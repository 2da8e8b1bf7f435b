<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/gui/Application.cpp" line="+101"/>
        <source>Not enough memory to complete the command</source>
        <translation>No hay memoria suficiente para completar la orden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>ClosedDates</name>
    <message>
        <location filename="../src/ical/ICalendar.cpp" line="+91"/>
        <source>an event has no start date (DTSTART) within years 1 to 9999</source>
        <translation>un evento no tiene fecha de inicio (DTSTART) entre los años 1 y 9999</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>its events make more than %1 closed dates up to %2</source>
        <translation>sus eventos producen más de %1 fechas de cierre hasta %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an event repeats more often than daily, or by a rule that cannot be read; closed dates take daily, weekly, monthly and yearly rules</source>
        <translation>un evento se repite con más frecuencia que diaria, o según una regla que no se puede leer; las fechas de cierre admiten reglas diarias, semanales, mensuales y anuales</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an event repeats by a rule that cannot be followed</source>
        <translation>un evento se repite según una regla que no se puede seguir</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its repeating events would be followed over more than %1 days up to %2; give them an end (UNTIL or COUNT)</source>
        <translation>sus eventos repetitivos se seguirían durante más de %1 días hasta %2; deles un fin (UNTIL o COUNT)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its repeating events take more than %1 seconds to follow; give them an end (UNTIL or COUNT), or rules that days match</source>
        <translation>seguir sus eventos repetitivos lleva más de %1 segundos; deles un fin (UNTIL o COUNT), o reglas que coincidan con días</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>it is not an iCalendar file that can be read</source>
        <translation>no es un archivo iCalendar que se pueda leer</translation>
    </message>
    <message>
        <location filename="../src/ical/CalendarModuleLoader.cpp" line="+59"/>
        <source>iCalendar files cannot be read: the program&apos;s calendar module &apos;%1&apos; is missing or cannot be loaded (reinstall the program); files of dates as text can still be read</source>
        <translation>no se pueden leer archivos iCalendar: el módulo de calendario del programa &apos;%1&apos; falta o no se puede cargar (reinstale el programa); los archivos de fechas en texto se pueden seguir leyendo</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../src/gui/DialogFrame.cpp" line="+31"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/engine/io/ProgramPaths.cpp" line="+68"/>
        <source>horalog.INI in $XDG_CONFIG_HOME/horalog (~/.config/horalog when XDG_CONFIG_HOME is not set)</source>
        <translation>horalog.INI en $XDG_CONFIG_HOME/horalog (~/.config/horalog si XDG_CONFIG_HOME no está definido)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>horalog.INI beside the program</source>
        <translation>horalog.INI junto al programa</translation>
    </message>
    <message>
        <location filename="../src/engine/io/WholeFile.cpp" line="+95"/>
        <source>there is no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it holds more than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <location filename="../src/engine/format/DateFormatter.cpp" line="+226"/>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; no es una fecha y hora válida</translation>
    </message>
    <message>
        <location filename="../src/engine/format/DateParser.cpp" line="+75"/>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
    <message>
        <location filename="../src/engine/format/ElementNames.cpp" line="+18"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location filename="../src/engine/format/IsoStamp.cpp" line="+20"/>
        <source>yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss</source>
        <translation>yyyy-mm-dd, yyyy-mm-ddThh:mm o yyyy-mm-ddThh:mm:ss</translation>
    </message>
    <message>
        <location filename="../src/engine/format/StrftimeFormat.cpp" line="+14"/>
        <source>%Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N %9N %p %P %a %A %b %B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%, %E and %O before the letters glibc takes them with</source>
        <translation>%Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N %9N %p %P %a %A %b %B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%, y %E y %O antes de las letras con las que glibc los admite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%z, %:z and %Z show the zone of a stamp, and these stamps carry no zone</source>
        <translation>%z, %:z y %Z muestran la zona de una marca de tiempo, y estas marcas de tiempo no llevan zona</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+26"/>
        <source>the format ends in &apos;%1&apos;; write %% for a percent sign</source>
        <translation>el formato termina en &apos;%1&apos;; escriba %% para un signo de porcentaje</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+103"/>
        <source>&apos;%1&apos; is not a conversion; give %2</source>
        <translation>&apos;%1&apos; no es una conversión; indique %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/rtf/RtfReader.cpp" line="+151"/>
        <source>Failed to Load Stream</source>
        <translation>No se ha podido cargar el flujo</translation>
    </message>
    <message>
        <location line="+511"/>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../src/engine/program/Options.cpp" line="+16"/>
        <source>(see %1 --help)</source>
        <translation>(consulte %1 --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown option &apos;%1&apos; %2</source>
        <translation>opción desconocida &apos;%1&apos; %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument &apos;%1&apos;; every input is given by an option %2</source>
        <translation>argumento inesperado &apos;%1&apos;; cada entrada se indica con una opción %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>option &apos;--%1&apos; is ambiguous; it could be %2 or %3 %4</source>
        <translation>la opción &apos;--%1&apos; es ambigua; podría ser %2 o %3 %4</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 needs a value %2, as in %3</source>
        <translation>%1 necesita un valor %2, como en %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (as in %3)</source>
        <translation>%1: %2 (como en %3)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 takes no value; write it alone, as in %2</source>
        <translation>%1 no admite ningún valor; escríbala sola, como en %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown option &apos;%1&apos; in &apos;%2&apos; %3</source>
        <translation>opción desconocida &apos;%1&apos; en &apos;%2&apos; %3</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>Uso: %1 [OPCIÓN]...
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
Every option in full, with an example: man %1
</source>
        <translation>
Todas las opciones completas, con un ejemplo: man %1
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
Licencia Apache-2.0: %4 &lt;%5&gt;.
Esto es software libre: puede modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Print this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Print the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <location filename="../src/engine/program/WholeNumber.cpp" line="+47"/>
        <source>%1 from 0 up</source>
        <translation>%1 a partir de 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 from 0 to %2</source>
        <translation>%1 de 0 a %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is below 0; give %2</source>
        <translation>%1 es menor que 0; indique %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is more than %2; give %3</source>
        <translation>%1 es mayor que %2; indique %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is out of range; give %2</source>
        <translation>%1 está fuera del intervalo permitido; indique %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not a whole number; give %2</source>
        <translation>&apos;%1&apos; no es un número entero; indique %2</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../src/engine/data/Records.cpp" line="+99"/>
        <source>text, csv or jsonl</source>
        <translation>text, csv o jsonl</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>give column names joined by commas, each once: %1</source>
        <translation>indique nombres de columnas separados por comas, cada uno una vez: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; is not a column; %2</source>
        <translation>&apos;%1&apos; no es una columna; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the column %1 is named twice; %2</source>
        <translation>la columna %1 aparece dos veces; %2</translation>
    </message>
    <message>
        <location filename="../src/engine/data/Streams.cpp" line="+13"/>
        <source>give a stream K or a range A..B of the streams 0 to %1</source>
        <translation>indique un flujo K o un rango A..B de los flujos 0 a %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a stream nor a range of streams; %2</source>
        <translation>&apos;%1&apos; no es un flujo ni un rango de flujos; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is out of range; %2</source>
        <translation>%1 está fuera del intervalo permitido; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ends before it starts; %2</source>
        <translation>%1 termina antes de empezar; %2</translation>
    </message>
</context>
<context>
    <name>Rhythm</name>
    <message>
        <location filename="../src/engine/run/Rhythm.cpp" line="+47"/>
        <source>groups DAYS HH:MM-HH:MM xRATE[, ...] or DAYS xRATE joined by ;, rates from 0.01 to 100</source>
        <translation>grupos DAYS HH:MM-HH:MM xRATE[, ...] o DAYS xRATE separados por ;, tasas de 0.01 a 100</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>uniform, exponential, exponential:MEAN or lognormal:MEDIAN:SIGMA, in minutes (exponential:45, lognormal:30:0.8)</source>
        <translation>uniform, exponential, exponential:MEAN o lognormal:MEDIAN:SIGMA, en minutos (exponential:45, lognormal:30:0.8)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a distribution of gaps; give %2</source>
        <translation>%1 no es una distribución de intervalos; indique %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the mean gap must be above 0 and at most %2 minutes</source>
        <translation>%1: el intervalo medio debe ser mayor que 0 y de %2 minutos como máximo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the median gap must be above 0 and at most %2 minutes</source>
        <translation>%1: la mediana del intervalo debe ser mayor que 0 y de %2 minutos como máximo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: sigma must be above 0 and at most %2</source>
        <translation>%1: sigma debe ser mayor que 0 y %2 como máximo</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>no rates given; give %1</source>
        <translation>no se han indicado tasas; indique %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>an empty group of rates; give %1</source>
        <translation>un grupo de tasas vacío; indique %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 names no weekday; give each group of rates its weekdays</source>
        <translation>%1 no nombra ningún día de la semana; indique los días de la semana de cada grupo de tasas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 gives no rate; give %2</source>
        <translation>%1 no indica ninguna tasa; indique %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is named in two groups; give each weekday&apos;s rates in one group (mon-thu 09:00-12:00 x3; fri x0.5)</source>
        <translation>%1 aparece en dos grupos; indique las tasas de cada día de la semana en un solo grupo (mon-thu 09:00-12:00 x3; fri x0.5)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>%1 is not a range of hours with a rate; give %2</source>
        <translation>%1 no es un rango de horas con una tasa; indique %2</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1: a rate is from 0.01 to 100</source>
        <translation>%1: una tasa va de 0.01 a 100</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 gives the whole day two rates; give one</source>
        <translation>%1 da dos tasas al día entero; indique una</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 on %2 overlaps another range of rates; give ranges that do not overlap</source>
        <translation>%1 el %2 se solapa con otro rango de tasas; indique rangos que no se solapen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>rates by hour of the week make a Poisson process busier or quieter, so they combine with exponential gaps only, not with %1</source>
        <translation>las tasas por hora de la semana hacen un proceso de Poisson más o menos concurrido, por lo que solo se combinan con intervalos exponential, no con %1</translation>
    </message>
    <message>
        <location line="+364"/>
        <source>spreading the stamps up to an end fixes the sum of their gaps, which the draws of a rhythm cannot keep; give the rhythm (gaps other than uniform, rates) or the spread, not both</source>
        <translation>repartir las marcas de tiempo hasta un fin fija la suma de sus intervalos, que los sorteos de un ritmo no pueden respetar; indique el ritmo (intervalos distintos de uniform, tasas) o el reparto, no ambos</translation>
    </message>
    <message>
        <location filename="../src/engine/run/RhythmReport.cpp" line="+265"/>
        <source>the schedule&apos;s hours</source>
        <translation>las horas del horario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the window of valid hours, %1:00-%2:00 every day</source>
        <translation>la franja de horas válidas, %1:00-%2:00 todos los días</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the whole week</source>
        <translation>toda la semana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Working time: %1 a week (%2)</source>
        <translation>Tiempo laborable: %1 por semana (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gaps: %1, from %2 to %3 minutes</source>
        <translation>Intervalos: %1, de %2 a %3 minutos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (mean %1 minutes)</source>
        <translation> (media de %1 minutos)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; rates: %1</source>
        <translation>; tasas: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every gap is 0 minutes: the stamps never move on.</source>
        <translation>Todos los intervalos son de 0 minutos: las marcas de tiempo nunca avanzan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expected stamps a week: %1, by hour of the week:</source>
        <translation>Marcas de tiempo esperadas por semana: %1, por hora de la semana:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Share of gaps the bounds cut: %1%</source>
        <translation>Proporción de intervalos que recortan los límites: %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expected stamps up to the end (%1): about %2; the run asks for %3</source>
        <translation>Marcas de tiempo esperadas hasta el fin (%1): unas %2; la ejecución pide %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(tallied over a run of %1 stamps from seed %2)</source>
        <translation>(contadas en una ejecución de %1 marcas de tiempo con la semilla %2)</translation>
    </message>
    <message>
        <location filename="../src/engine/run/RhythmSettings.cpp" line="+40"/>
        <source>%1; give Gaps=exponential too</source>
        <translation>%1; indique también Gaps=exponential</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the rates take more than %1 characters; give fewer ranges</source>
        <translation>las tasas ocupan más de %1 caracteres; indique menos franjas</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <location filename="../src/engine/schedule/Spread.cpp" line="+119"/>
        <source>the stamps are spread up to an end; give an end too</source>
        <translation>las marcas de tiempo se reparten hasta un fin; indique también un fin</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/Schedule.cpp" line="+25"/>
        <source>mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, or seven 0/1 from Monday to Sunday (1111100)</source>
        <translation>mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, o siete 0/1 de lunes a domingo (1111100)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HH:MM-HH:MM[,HH:MM-HH:MM...] from 00:00 to 24:00 for every working day (09:00-12:00,13:00-17:30), or groups DAYS HH:MM-HH:MM[,...] joined by ; (mon-thu 09:00-17:00; fri 09:00-13:00)</source>
        <translation>HH:MM-HH:MM[,HH:MM-HH:MM...] de 00:00 a 24:00 para cada día laborable (09:00-12:00,13:00-17:30), o grupos DAYS HH:MM-HH:MM[,...] separados por ; (mon-thu 09:00-17:00; fri 09:00-13:00)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>yyyy-mm-dd or yyyy-mm-dd..yyyy-mm-dd joined by commas</source>
        <translation>yyyy-mm-dd o yyyy-mm-dd..yyyy-mm-dd separados por comas</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+209"/>
        <source>%1 is not a range of hours; give %2</source>
        <translation>%1 no es un rango de horas; indique %2</translation>
    </message>
    <message>
        <location line="-207"/>
        <source>%1 starts at 24:00; a range starts from 00:00 to 23:59</source>
        <translation>%1 empieza a las 24:00; un rango empieza entre las 00:00 y las 23:59</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2 overlap on %3; give ranges that do not</source>
        <translation>%1 y %2 se solapan el %3; indique rangos que no se solapen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1&apos;s %2 runs into %3&apos;s %4; give ranges that do not overlap</source>
        <translation>%2 del %1 invade %4 del %3; indique rangos que no se solapen</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>%1 is not a set of weekdays; give %2</source>
        <translation>%1 no es un conjunto de días de la semana; indique %2</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is not a range of hours nor DAYS and ranges; give %2</source>
        <translation>%1 no es un rango de horas ni DAYS con rangos; indique %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 names no weekday; give each group of hours its weekdays</source>
        <translation>%1 no nombra ningún día de la semana; indique los días de la semana de cada grupo de horas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is named in two groups; give each weekday&apos;s hours once</source>
        <translation>%1 aparece en dos grupos; indique las horas de cada día de la semana una sola vez</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>from-to as 09:00-17:00, several joined by commas (09:00-12:00,13:00-17:30)</source>
        <translation>desde-hasta como 09:00-17:00, varios separados por comas (09:00-12:00,13:00-17:30)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 and %2 overlap; give ranges that do not</source>
        <translation>%1 y %2 se solapan; indique rangos que no se solapen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 is not a date nor a range of dates; give %2</source>
        <translation>%1 no es una fecha ni un rango de fechas; indique %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ends before it starts; give the earlier date first</source>
        <translation>%1 termina antes de empezar; indique primero la fecha anterior</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is not a date nor a stamp; give %2</source>
        <translation>%1 no es una fecha ni una marca de tiempo; indique %2</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/ScheduleReport.cpp" line="+22"/>
        <source>1 stamp</source>
        <translation>1 marca de tiempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 stamps</source>
        <translation>%1 marcas de tiempo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 line</source>
        <translation>1 línea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>no working time</source>
        <translation>sin tiempo laborable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (the valid hours)</source>
        <translation>%1 (las horas válidas)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 closed date</source>
        <translation>1 fecha de cierre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed dates</source>
        <translation>%1 fechas de cierre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>closed dates from %1</source>
        <translation>fechas de cierre de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until %1</source>
        <translation>hasta %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spread</source>
        <translation>con reparto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule: %1</source>
        <translation>Horario: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: all of them before the end, whatever the gaps.</source>
        <translation>%1: se crean antes del fin, sean cuales sean los intervalos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: a Generate stops at the end after at most %2.</source>
        <translation>%1: «Generar» se detiene en el fin tras %2 como máximo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: a Generate may reach the end before the last of them.</source>
        <translation>%1: «Generar» puede llegar al fin antes de terminar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No end: the stamps go on as far as they need.</source>
        <translation>Sin fin: las marcas de tiempo continúan tanto como necesiten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last stamp</source>
        <translation>la última marca de tiempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the start date</source>
        <translation>la fecha de inicio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The end, %1, is not after %2: a Generate makes no stamp.</source>
        <translation>El fin, %1, no es posterior a %2: «Generar» no crea ninguna marca de tiempo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Working time from %1, to %2: %3.</source>
        <translation>Tiempo laborable desde %1, hasta %2: %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 spread up to the end fit.</source>
        <translation>Se pueden repartir %1 hasta el fin.</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/ScheduleSettings.cpp" line="+56"/>
        <source>&apos;%1&apos; is not 0 or 1</source>
        <translation>&apos;%1&apos; no es 0 ni 1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the stamps are spread up to an end; give Until too</source>
        <translation>las marcas de tiempo se reparten hasta un fin; indique también Until</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the closed dates take more than %1 characters; keep them in a file named by ClosedFile</source>
        <translation>las fechas de cierre ocupan más de %1 caracteres; guárdelas en un archivo indicado por ClosedFile</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the hours take more than %1 characters; give fewer ranges</source>
        <translation>las horas ocupan más de %1 caracteres; indique menos rangos</translation>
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
        <translation> o </translation>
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
        <translation> o </translation>
    </message>
    <message>
        <location line="+68"/>
        <source>give</source>
        <extracomment>The verb of the advice &quot;%1 at most %2&quot; and its kin: &quot;give&quot; for lines to stamp, &quot;make&quot; for stamps.</extracomment>
        <translation>indique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>make</source>
        <translation>cree</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 at most %2</source>
        <translation>%1 como máximo %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 at least %2</source>
        <translation>%1 como mínimo %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shorten the minimum gap</source>
        <translation>acorte el intervalo mínimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end later</source>
        <translation>termine más tarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lengthen the maximum gap</source>
        <translation>alargue el intervalo máximo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>end earlier</source>
        <translation>termine antes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to %2 minutes</source>
        <translation>%1 a %2 minutos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no working time</source>
        <translation>no hay tiempo laborable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there are %1</source>
        <translation>hay %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 with gaps of %2 %3 %4 of working time; from %5 to %6 %7: %8</source>
        <extracomment>%1 the stamps or lines, %2 their gaps, %3 &quot;needs&quot; or &quot;need&quot;, %4 the working time, %5 %6 the start and the end, %7 how much working time there is, %8 the advice.</extracomment>
        <translation>%1 con intervalos de %2 %3 %4 de tiempo laborable; de %5 a %6 %7: %8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>needs</source>
        <translation>necesita</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>need</source>
        <translation>necesitan</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/WorkingTime.cpp" line="+27"/>
        <source>the schedule has no working time: no working day has hours</source>
        <translation>el horario no tiene tiempo laborable: ningún día laborable tiene horas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the schedule has no working time: the closed dates close every working day</source>
        <translation>el horario no tiene tiempo laborable: las fechas de cierre cierran todos los días laborables</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>the working days after it are closed up to 31 December 9999, the last date Horalog can show</source>
        <translation>los días laborables posteriores están cerrados hasta el 31 de diciembre de 9999, la última fecha que Horalog puede mostrar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No working time is left after the start, %1: %2; start earlier or close fewer dates</source>
        <translation>No queda tiempo laborable después del inicio, %1: %2; empiece antes o cierre menos fechas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No working time is left after %1: %2; make fewer stamps or shorter gaps, close fewer dates, or give an end for the stamps to stop at</source>
        <translation>No queda tiempo laborable después de %1: %2; cree menos marcas de tiempo o intervalos más cortos, cierre menos fechas o indique un fin en el que se detengan las marcas de tiempo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/engine/settings/ProfileStore.cpp" line="+19"/>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>Stamps</name>
    <message>
        <location filename="../src/engine/run/Generator.cpp" line="+15"/>
        <source>The stamps would pass 31 December 9999, the last date Horalog can show; pick an earlier start date or fewer stamps</source>
        <translation>Las marcas de tiempo pasarían del 31 de diciembre de 9999, la última fecha que Horalog puede mostrar; elija una fecha de inicio anterior o menos marcas de tiempo</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/gui/uAbout.cpp" line="+32"/>
        <source>About this Horalog</source>
        <translation>Acerca de este Horalog</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Horalog icon</source>
        <translation>Icono de Horalog</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kelvar &amp; Pellam&apos;s Horalog</source>
        <translation>Horalog de Kelvar &amp; Pellam</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by the Horalog developers</source>
        <translation>Creado por los desarrolladores de Horalog</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Licensed under the %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions and suggestions: horalog@example.org</source>
        <translation>Preguntas y sugerencias: horalog@example.org</translation>
    </message>
</context>
<context>
    <name>TDlgFormatting</name>
    <message>
        <location filename="../src/gui/uDlgFormatting.cpp" line="+38"/>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Slash &quot;/&quot;</source>
        <translation>Barra «/»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slash separator (08/09/57)</source>
        <translation>Separador barra (08/09/57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyphen &quot;-&quot;</source>
        <translation>Guion «-»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyphen separator (08-09-57)</source>
        <translation>Separador guion (08-09-57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period &quot;.&quot;</source>
        <translation>Punto «.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period separator (08.09.57)</source>
        <translation>Separador punto (08.09.57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma &quot;,&quot;</source>
        <translation>Coma «,»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma and blank separator (08, 09, 57)</source>
        <translation>Separador coma y espacio (08, 09, 57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space &quot; &quot;</source>
        <translation>Espacio « »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank separator (08 09 57)</source>
        <translation>Separador espacio (08 09 57)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TimeStamp Format Specification</source>
        <translation>Especificación del formato de las marcas de tiempo</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Date Format</source>
        <translation>Formato de &amp;fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Time Format</source>
        <translation>Formato de &amp;hora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time &amp;Zone</source>
        <translation>&amp;Zona horaria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Put It All Together</source>
        <translation>&amp;Combinarlo todo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+121"/>
        <source>&amp;First</source>
        <translation>&amp;Primero</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>&amp;Separator</source>
        <translation>&amp;Separador</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+118"/>
        <source>&amp;Between</source>
        <translation>&amp;Entre</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>S&amp;eparator</source>
        <translation>Sepa&amp;rador</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+115"/>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltimo</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>&amp;Month</source>
        <translation>&amp;Mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+36"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>1 Digit</source>
        <translation>1 dígito</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>1 Digit Month (1, 2, 3, etc.)</source>
        <translation>Mes de 1 dígito (1, 2, 3, etc.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+5"/>
        <location line="+30"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>2 Digit</source>
        <translation>2 dígitos</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>2 Digit Month (01, 02, 03, etc.)</source>
        <translation>Mes de 2 dígitos (01, 02, 03, etc.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbrev.</source>
        <translation>Abrev.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviated Month (Jan, Feb, Mar, etc.)</source>
        <translation>Mes abreviado (ene, feb, mar, etc.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Full Month (January, February, March, etc.)</source>
        <translation>Mes completo (enero, febrero, marzo, etc.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day &amp;Length</source>
        <translation>Longitud del &amp;día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Digit Day (1, 2, 3, etc.)</source>
        <translation>Día de 1 dígito (1, 2, 3, etc.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Digit Day (01, 02, 03, etc.)</source>
        <translation>Día de 2 dígitos (01, 02, 03, etc.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Year Length</source>
        <translation>Longitud del &amp;año</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Digit Year (57)</source>
        <translation>Año de 2 dígitos (57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Digit</source>
        <translation>4 dígitos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Digit Year (2057)</source>
        <translation>Año de 4 dígitos (2057)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day of the &amp;Week</source>
        <translation>Día de la sema&amp;na</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Used</source>
        <translation>No usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbreviated</source>
        <translation>Abreviado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviated Day (Sun, Mon, Tue, etc.)</source>
        <translation>Día abreviado (dom, lun, mar, etc.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Day (Sunday, Monday, Tuesday, etc.)</source>
        <translation>Día completo (domingo, lunes, martes, etc.)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hours</source>
        <translation>Ho&amp;ras</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Seconds</source>
        <translation>&amp;Segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Format</source>
        <translation>F&amp;ormato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AM/PM</source>
        <translation>a. m./p. m.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 hour format (11:00 PM)</source>
        <translation>Formato de 12 horas (11:00 p. m.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>24 Hour</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 hour format (23:00)</source>
        <translation>Formato de 24 horas (23:00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Military</source>
        <translation>Militar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 hour format (2300)</source>
        <translation>Formato de 24 horas (2300)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;In Front</source>
        <translation>&amp;Delante</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;After</source>
        <translation>De&amp;trás</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search the time zones</source>
        <translation>Buscar en las zonas horarias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type part of a name or an offset; the Down key moves to the zones found</source>
        <translation>Escriba parte de un nombre o de un desfase; la flecha abajo lleva a las zonas encontradas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The zone the stamps are made in, with its offset today</source>
        <translation>La zona en la que se crean las marcas de tiempo, con su desfase de hoy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None: the clock time as written</source>
        <translation>Ninguna: la hora del reloj tal como está escrita</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sh&amp;ow after the time</source>
        <translation>M&amp;ostrar tras la hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Offset (+01:00)</source>
        <translation>Desfase (+01:00)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abbreviation (CET)</source>
        <translation>Abreviatura (CET)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Examples across a &amp;change of the clocks</source>
        <translation>&amp;Ejemplos en torno a un cambio de hora</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>%1
%2 keeps its offset for two years after the example</source>
        <translation>%1
%2 mantiene su desfase durante dos años después del ejemplo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Examples across a change of the clocks:</source>
        <translation>Ejemplos en torno a un cambio de hora:</translation>
    </message>
</context>
<context>
    <name>TDlgRhythm</name>
    <message>
        <location filename="../src/gui/uDlgRhythm.cpp" line="+37"/>
        <source>every gap is 0 minutes: the stamps never move on</source>
        <translation>todos los intervalos son de 0 minutos: las marcas de tiempo nunca avanzan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>busiest: %1 %2:00-%3:00, %4 stamps a week; %5 stamps a week in all</source>
        <translation>máximo el %1 %2:00-%3:00, %4 marcas por semana; %5 en total</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Picture of the week</source>
        <translation>Imagen de la semana</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gaps</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rates by hour of the week</source>
        <translation>Tasas por hora de la semana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for exponential gaps, as in %1</source>
        <translation>para intervalos exponential, como en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Gaps:</source>
        <translation>&amp;Intervalos:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rates:</source>
        <translation>&amp;Tasas:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The week: %1</source>
        <translation>Semana: %1</translation>
    </message>
</context>
<context>
    <name>TDlgSchedule</name>
    <message>
        <location filename="../src/gui/uDlgSchedule.cpp" line="+95"/>
        <source>Schedule</source>
        <translation>Horario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Closed Dates</source>
        <translation>Importar fechas de cierre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed dates (*.ics *.txt);;All files (*)</source>
        <translation>Fechas de cierre (*.ics *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>&amp;Use a schedule</source>
        <translation>&amp;Usar un horario</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;End before:</source>
        <translation>&amp;Terminar antes de:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>End before</source>
        <translation>Terminar antes de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;pread the stamps up to the end</source>
        <translation>Re&amp;partir las marcas de tiempo hasta el fin</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>&amp;OK</source>
        <translation>Ac&amp;eptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Working &amp;days</source>
        <translation>&amp;Días laborables</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Own &amp;hours</source>
        <translation>&amp;Horas propias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own hours (else the valid hours)</source>
        <translation>Horas propias (si no, las horas válidas)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1 hours</source>
        <translation>%1: horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HH:MM-HH:MM, several joined by commas</source>
        <translation>HH:MM-HH:MM, varios separados por comas</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>&amp;Closed dates</source>
        <translation>Fechas de &amp;cierre</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;Working time</source>
        <translation>Tiempo la&amp;borable</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Date to close</source>
        <translation>Fecha que cerrar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the date chosen in the calendar</source>
        <translation>Cierra la fecha elegida en el calendario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closed dates</source>
        <translation>Fechas de cierre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds the dates of a text or iCalendar file</source>
        <translation>Añade las fechas de un archivo de texto o iCalendar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change fi&amp;le...</source>
        <translation>Cambiar a&amp;rchivo...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takes the closed dates from another file</source>
        <translation>Toma las fechas de cierre de otro archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlin&amp;k</source>
        <translation>Des&amp;vincular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stops taking closed dates from the file</source>
        <translation>Deja de tomar las fechas de cierre del archivo</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Also closed: the dates in %1</source>
        <translation>También cerradas: las fechas de %1</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>The schedule takes closed dates from %1. Take them from %2 instead?</source>
        <translation>El horario toma las fechas de cierre de %1. ¿Tomarlas de %2 en su lugar?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The events of %1 repeat: the schedule takes its closed dates from the file, so that they go on closing dates in the years to come.</source>
        <translation>Los eventos de %1 se repiten: el horario toma sus fechas de cierre del archivo, para que sigan cerrando fechas en los años venideros.</translation>
    </message>
</context>
<context>
    <name>TDlgStampText</name>
    <message>
        <location filename="../src/gui/uDlgStampText.cpp" line="+31"/>
        <source>Open Text File</source>
        <translation>Abrir archivo de texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt *.log);;All files (*)</source>
        <translation>Archivos de texto (*.txt *.log);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stamp Text</source>
        <translation>Marcar texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Lines to stamp (paste them, or open a text file):</source>
        <translation>&amp;Líneas que marcar (péguelas o abra un archivo de texto):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lines to stamp</source>
        <translation>Líneas que marcar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each line gets a stamp in front of it; Ctrl+Enter stamps them</source>
        <translation>Cada línea recibe una marca de tiempo delante; Ctrl+Intro las marca</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Open File...</source>
        <translation>&amp;Abrir archivo...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O&amp;K</source>
        <translation>Ac&amp;eptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stamp the lines</source>
        <translation>Marcar las líneas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the lines in the box with those of %1?</source>
        <translation>¿Sustituir las líneas del cuadro por las de %1?</translation>
    </message>
</context>
<context>
    <name>THoralog</name>
    <message>
        <location filename="../src/gui/uHoralog.cpp" line="+78"/>
        <source>Kelvar &amp; Pellam&apos;s Horalog</source>
        <translation>Horalog de Kelvar &amp; Pellam</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+2"/>
        <source>(hours)</source>
        <translation>(horas)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valid &amp;hours end:</source>
        <translation>Fin de &amp;horas válidas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Min. time between:</source>
        <translation>Tiempo &amp;mín. entre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>(minutes)</source>
        <translation>(minutos)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Max. time &amp;between:</source>
        <translation>Tiempo má&amp;x. entre:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Timestamps desired:</source>
        <translation>Marcas de &amp;tiempo deseadas:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear &amp;list when generating</source>
        <translation>Vaciar la &amp;lista al generar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep final timestamp</source>
        <translation>&amp;Conservar la última marca de tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save settings on exit</source>
        <translation>Guardar la configuración al &amp;salir</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Start &amp;date:</source>
        <translation>&amp;Fecha de inicio:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Valid hours start:</source>
        <translation>&amp;Inicio de horas válidas:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Generate!</source>
        <translation>¡&amp;Generar!</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save settings</source>
        <translation>&amp;Guardar la configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set &amp;Format...</source>
        <translation>Establecer &amp;formato...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sc&amp;hedule...</source>
        <translation>&amp;Horario...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rhythm...</source>
        <translation>&amp;Ritmo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time &amp;zone...</source>
        <translation>&amp;Zona horaria...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear the list now</source>
        <translation>&amp;Vaciar la lista ahora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Generate a list now</source>
        <translation>&amp;Generar una lista ahora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stamp &amp;text...</source>
        <translation>Marcar &amp;texto...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep final timestamp as next starting time</source>
        <translation>Conservar la última marca de tiempo como siguiente hora de inicio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Usage</source>
        <translation>&amp;Uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogSettings.cpp" line="+40"/>
        <source>%1; the stamps are made without a zone</source>
        <translation>%1; las marcas de tiempo se crean sin zona</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogAccess.cpp" line="+28"/>
        <source>Generated stamps</source>
        <translation>Marcas de tiempo generadas</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogRhythm.cpp" line="+18"/>
        <source>%1; the gaps are drawn uniformly until the file is mended</source>
        <translation>%1; los intervalos se sortean de forma uniforme hasta que se corrija el archivo</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogSchedule.cpp" line="+28"/>
        <source>The schedule sets the hours (Settings &gt; Schedule...)</source>
        <translation>El horario establece las horas (Preferencias &gt; Horario...)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1; the schedule is off until it is changed in Settings &gt; Schedule</source>
        <translation>%1; el horario queda desactivado hasta que se cambie en Preferencias &gt; Horario</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The schedule ends at %1: this Generate made %2 of its %3 stamps.</source>
        <translation>El horario termina el %1: este «Generar» ha creado %2 de sus %3 marcas de tiempo.</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogStampText.cpp" line="+24"/>
        <source>The schedule ends at %1: %2 of the %3 lines were stamped, and the rest left out.</source>
        <translation>El horario termina el %1: se han marcado %2 de las %3 líneas, y el resto se ha omitido.</translation>
    </message>
</context>
<context>
    <name>TUsageBox</name>
    <message>
        <location filename="../src/gui/uUsage.cpp" line="+19"/>
        <source>Horalog Help</source>
        <translation>Ayuda de Horalog</translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <location filename="../src/engine/time/ZoneRules.cpp" line="+86"/>
        <source>&apos;%1&apos; is not a time zone of the tz database</source>
        <translation>&apos;%1&apos; no es una zona horaria de la base de datos tz</translation>
    </message>
</context>
<context>
    <name>horalog</name>
    <message>
        <location filename="../src/commandline/CommandLine.cpp" line="+37"/>
        <source>make lists of random date-time stamps in a window</source>
        <translation>crear listas de marcas de tiempo aleatorias en una ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the Horalog window, which makes lists of random date-time stamps in increasing order; the settings are kept in %1.</source>
        <translation>Abrir la ventana de Horalog, que crea listas de marcas de tiempo aleatorias en orden creciente; la configuración se guarda en %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s options</source>
        <translation>Opciones de Qt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt&apos;s own options, such as -style NAME, are passed to Qt.</source>
        <translation>Las opciones propias de Qt, como -style NAME, se pasan a Qt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit status</source>
        <translation>Estado de salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 when the window is closed, and after --help or --version; 2 for a fault in the options (one line on standard error, nothing on standard output), before any window opens.</source>
        <translation>0 al cerrar la ventana, y tras --help o --version; 2 si hay un error en las opciones (una línea en la salida de error estándar, nada en la salida estándar), antes de que se abra ninguna ventana.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Start the random generator from N, from 0 to 4294967295, instead of the clock, to make the same lists again; horalog-cli --seed N makes them too.</source>
        <translation>Iniciar el generador aleatorio a partir de N, de 0 a 4294967295, en lugar del reloj, para volver a crear las mismas listas; horalog-cli --seed N también las crea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
</context>
<context>
    <name>horalog-cli</name>
    <message>
        <location filename="../src/cli/CliOptions.cpp" line="+30"/>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a date; give %2</source>
        <translation>&apos;%1&apos; no es una fecha; indique %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+37"/>
        <source>%1 is out of range; give %2</source>
        <translation>%1 está fuera del intervalo permitido; indique %2</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1; give a name that --zones lists</source>
        <translation>%1; indique un nombre de los que muestra --zones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>START-END, whole hours from %1 to %2</source>
        <translation>START-END, horas enteras de %1 a %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a range of hours; give %2</source>
        <translation>&apos;%1&apos; no es un rango de horas; indique %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 must be one line; give it without line breaks</source>
        <translation>%1 debe ser una sola línea; indíquelo sin saltos de línea</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the file name is empty; give %1</source>
        <translation>el nombre del archivo está vacío; indique %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is not an element; give %2</source>
        <translation>&apos;%1&apos; no es un elemento; indique %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the file name after @ is empty; give @ and the path of a file of closed dates</source>
        <translation>el nombre del archivo tras @ está vacío; indique @ y la ruta de un archivo de fechas de cierre</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stamps</source>
        <translation>Marcas de tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation>Horario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text of the line</source>
        <translation>Texto de la línea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; is not an output; give %2</source>
        <translation>&apos;%1&apos; no es una salida; indique %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>give a number of streams from 1 to %1</source>
        <translation>indique un número de flujos de 1 a %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; is not a whole number; %2</source>
        <translation>&apos;%1&apos; no es un número entero; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is out of range; %2</source>
        <translation>%1 está fuera del intervalo permitido; %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--columns picks the columns of records; give --output csv or --output jsonl too</source>
        <translation>--columns elige las columnas de los registros; indique también --output csv o --output jsonl</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the column stream numbers the streams of --streams; give --streams too</source>
        <translation>la columna stream numera los flujos de --streams; indique también --streams</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the column line holds the lines that --stamp stamps; give --stamp too</source>
        <translation>la columna line contiene las líneas que marca --stamp; indique también --stamp</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--separator goes between a stamp and its line in text; the records of --output %1 put them in columns of their own, so give one of the two</source>
        <translation>--separator va entre una marca de tiempo y su línea en el texto; los registros de --output %1 las ponen en columnas propias, así que indique una de las dos opciones</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV records end with CR LF already, so --crlf would change nothing; give one of the two</source>
        <translation>los registros CSV ya terminan en CR LF, así que --crlf no cambiaría nada; indique una de las dos opciones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stamp stamps the lines it reads with one sequence of stamps, and --streams makes sequences of their own; give one of the two</source>
        <translation>--stamp marca las líneas que lee con una única secuencia de marcas de tiempo, y --streams crea secuencias propias; indique una de las dos opciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--only picks some of the streams of --streams; give --streams too</source>
        <translation>--only elige algunos de los flujos de --streams; indique también --streams</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--only: stream %1 is not among the %2 streams; give streams from 0 to %3</source>
        <translation>--only: el flujo %1 no está entre los %2 flujos; indique flujos de 0 a %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>whole minutes from %1 to %2</source>
        <translation>minutos enteros de %1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>whole minutes</source>
        <translation>minutos enteros</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read the settings from FILE instead of %1. The file is only read, never written; it must be a regular file.</source>
        <translation>Leer la configuración de FILE en lugar de %1. El archivo solo se lee, nunca se escribe; debe ser un archivo normal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the path of a settings file</source>
        <translation>la ruta de un archivo de configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print N stamps, a whole number from 0 up (not limited to the window&apos;s 100). Default: the settings file&apos;s quantity.</source>
        <translation>Mostrar N marcas de tiempo, un número entero a partir de 0 (sin el límite de 100 de la ventana). Predeterminado: la cantidad del archivo de configuración.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Stamp lines of text instead of printing N stamps: read the lines of FILE (standard input for - or none) and write each behind a stamp of its own and the separator (one blank unless --separator gives another), the stamps made as for --count (the same generator, settings and options), one for each line. Every line is stamped, blank ones too, as ts of moreutils stamps them. A line&apos;s bytes are copied as they stand, whatever their encoding, NUL bytes and its own ending (LF or CR LF) included; a last line without an ending is written without one. Lines of any length pass through in bounded memory. With a schedule, a line that its end leaves without a stamp is left out, with the rest; --spread spreads as many stamps as there are lines (counted first; standard input is kept in a scratch file for it). It goes with neither --count nor --crlf.</source>
        <translation>Marcar líneas de texto en lugar de mostrar N marcas de tiempo: leer las líneas de FILE (la entrada estándar con - o sin nada) y escribir cada una tras una marca de tiempo propia y el separador (un espacio, salvo que --separator indique otro), con las marcas de tiempo creadas como para --count (el mismo generador, configuración y opciones), una por línea. Se marcan todas las líneas, también las vacías, como las marca ts de moreutils. Los bytes de una línea se copian tal cual, sea cual sea su codificación, incluidos los bytes NUL y su propio final de línea (LF o CR LF); una última línea sin final se escribe sin él. Las líneas de cualquier longitud pasan con memoria limitada. Con un horario, una línea que su fin deja sin marca de tiempo se omite, junto con las demás; --spread reparte tantas marcas de tiempo como líneas haya (se cuentan primero; la entrada estándar se guarda para ello en un archivo temporal). No se combina con --count ni con --crlf.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the path of a text file, or - for standard input</source>
        <translation>la ruta de un archivo de texto, o - para la entrada estándar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --stamp, the text between a stamp and its line instead of one blank; it may be empty.</source>
        <translation>Con --stamp, el texto entre una marca de tiempo y su línea en lugar de un espacio; puede estar vacío.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the separator</source>
        <translation>el separador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed the random generator with N, from 0 to 4294967295: the same seed and settings give the same lines again, here and in the window (horalog --seed N). Default: the clock, as the window seeds itself.</source>
        <translation>Iniciar el generador aleatorio con N, de 0 a 4294967295: la misma semilla y configuración vuelven a dar las mismas líneas, aquí y en la ventana (horalog --seed N). Predeterminado: el reloj, como la ventana se inicia a sí misma.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start at midnight of DATE (yyyy-mm-dd), or continue after an exact stamp (yyyy-mm-ddThh:mm:ss; without the seconds, or with a blank for the T, also), from %1 to %2. With a zone (--zone), DATE means the first instant of that day there (after the jump where its midnight does not exist), and an offset after the time (Z or +01:00, as date -Iseconds writes it) names that instant. Without a zone an offset is ignored: the stamps carry no zone, so the clock time as written is the stamp. Default: the settings file&apos;s start date.</source>
        <translation>Empezar a medianoche de DATE (yyyy-mm-dd), o continuar tras una marca de tiempo exacta (yyyy-mm-ddThh:mm:ss; también sin los segundos, o con un espacio en lugar de la T), de %1 a %2. Con una zona (--zone), DATE es el primer instante de ese día allí (tras el salto si su medianoche no existe), y un desfase tras la hora (Z o +01:00, como lo escribe date -Iseconds) nombra ese instante. Sin zona, el desfase se ignora: las marcas de tiempo no llevan zona, así que la hora del reloj tal como está escrita es la marca de tiempo. Predeterminado: la fecha de inicio del archivo de configuración.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Make the stamps in the time zone NAME of the system&apos;s tz database (Europe/Berlin, America/St_Johns, UTC, Etc/GMT+5; local for this machine&apos;s zone; --zones lists the names): each stamp is then an instant, shown as the zone&apos;s clock reads it, so no stamp is a reading that the clocks jump over and the stamps never go back when the clocks do. The gaps are elapsed time, so a log keeps its real spacing across a change of the clocks; the window of valid hours, a schedule&apos;s days, hours and closed dates and the hours of --busy are judged on the zone&apos;s clock, as a working day is lived there. A move to a start that the clocks jump over goes to the first instant after the jump; a reading shown twice takes its first occurrence after the stamp before. In a zone whose offset does not change over the run, the stamps are those of the run without a zone. --iso then adds the offset (+01:00, +00:00 for UTC), --strftime may show %z, %:z and %Z, and a record&apos;s epoch_ms is the instant. Default: the settings file&apos;s [Settings] TimeZone, else none: the clock time as written.</source>
        <translation>Crear las marcas de tiempo en la zona horaria NAME de la base de datos tz del sistema (Europe/Berlin, America/St_Johns, UTC, Etc/GMT+5; local para la zona de esta máquina; --zones muestra los nombres): cada marca de tiempo es entonces un instante, mostrado como lo indica el reloj de la zona, así que ninguna marca de tiempo es una lectura que los relojes se saltan y las marcas de tiempo nunca retroceden cuando lo hacen los relojes. Los intervalos son tiempo transcurrido, así que un registro conserva su espaciado real a través de un cambio de hora; la franja de horas válidas, los días, horas y fechas de cierre de un horario y las horas de --busy se juzgan con el reloj de la zona, tal como allí se vive un día laborable. Un inicio que los relojes se saltan pasa al primer instante tras el salto; una lectura que se muestra dos veces toma su primera aparición tras la marca de tiempo anterior. En una zona cuyo desfase no cambia durante la ejecución, las marcas de tiempo son las de la ejecución sin zona. --iso añade entonces el desfase (+01:00, +00:00 para UTC), --strftime puede mostrar %z, %:z y %Z, y el epoch_ms de un registro es el instante. Predeterminado: [Settings] TimeZone del archivo de configuración; si no, ninguna: la hora del reloj tal como está escrita.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>How the gaps are distributed between MIN and MAX: uniform (the designed draw, the default), exponential[:MEAN] (the arrivals of a Poisson process with a mean gap of MEAN minutes, by default the midpoint of MIN and MAX) or lognormal:MEDIAN:SIGMA (a log-normal gap of MEDIAN minutes, SIGMA the spread of its logarithm). A shape is kept within MIN and MAX by drawing from it conditioned on them, never by moving a gap onto a bound. Any shape but uniform counts its gaps in working time: the schedule&apos;s or, without one, the window of valid hours every day, so that no stamp is moved into the window. In a zone (--zone) that working time and the hours of --busy are the zone&apos;s clock, and the gaps elapsed time. Default: the settings file&apos;s [Rhythm] Gaps, else uniform.</source>
        <translation>Cómo se distribuyen los intervalos entre MIN y MAX: uniform (el sorteo original, el predeterminado), exponential[:MEAN] (las llegadas de un proceso de Poisson con un intervalo medio de MEAN minutos, de forma predeterminada el punto medio entre MIN y MAX) o lognormal:MEDIAN:SIGMA (un intervalo log-normal de MEDIAN minutos, con SIGMA la dispersión de su logaritmo). Una forma se mantiene entre MIN y MAX sorteando de ella condicionada a esos límites, nunca moviendo un intervalo hasta un límite. Cualquier forma salvo uniform cuenta sus intervalos en tiempo laborable: el del horario o, sin él, la franja de horas válidas de cada día, de modo que ninguna marca de tiempo se mueve dentro de la franja. En una zona (--zone), ese tiempo laborable y las horas de --busy siguen el reloj de la zona, y los intervalos son tiempo transcurrido. Predeterminado: [Rhythm] Gaps del archivo de configuración; si no, uniform.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Print, instead of the stamps, what the run would do: its working time a week, the stamps expected in each hour of the week (a table of 7 rows and 24 columns), the expected share of gaps that MIN and MAX cut, and with an end the stamps expected up to it. Not in a time zone: the report is a steady week, which the weeks of a change of the clocks are not.</source>
        <translation>Mostrar, en lugar de las marcas de tiempo, lo que haría la ejecución: su tiempo laborable por semana, las marcas de tiempo esperadas en cada hora de la semana (una tabla de 7 filas y 24 columnas), la proporción esperada de intervalos que recortan MIN y MAX y, con un fin, las marcas de tiempo esperadas hasta él. No en una zona horaria: el informe describe una semana regular, y las semanas de un cambio de hora no lo son.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Print the stamps as text (the lines, the default), csv (RFC 4180 records with a header row, each ending with CR LF) or jsonl (JSON Lines: one object a line). A record&apos;s columns are seq (1, 2, ... in output order), stream (with --streams), stamp (the stamp as the line&apos;s format renders it), epoch_ms (the instant&apos;s milliseconds since 1970-01-01 00:00 UTC; without a zone the stamps carry none, so the clock reading counts as UTC) and line (with --stamp, the line without its ending); --columns picks them. CSV carries a line&apos;s bytes as they stand; JSON cannot hold bytes that are not UTF-8, so each invalid sequence becomes U+FFFD, and a line on standard error tells how many lines had one.</source>
        <translation>Mostrar las marcas de tiempo como text (las líneas, el predeterminado), csv (registros RFC 4180 con una fila de cabecera, cada uno terminado en CR LF) o jsonl (JSON Lines: un objeto por línea). Las columnas de un registro son seq (1, 2, ... en el orden de salida), stream (con --streams), stamp (la marca de tiempo tal como la representa el formato de la línea), epoch_ms (los milisegundos del instante desde 1970-01-01 00:00 UTC; sin zona las marcas de tiempo no llevan ninguna, así que la lectura del reloj cuenta como UTC) y line (con --stamp, la línea sin su final); --columns las elige. CSV lleva los bytes de una línea tal cual; JSON no puede contener bytes que no sean UTF-8, así que cada secuencia no válida pasa a ser U+FFFD, y una línea en la salida de error estándar indica cuántas líneas tenían alguna.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Make N independent streams of stamps, numbered 0 to N-1 (at most %1), each from the same settings and options and each of --count stamps, merged in the order of their instants (equal ones in the order of their streams). Stream k&apos;s stamps depend on the seed and k alone: its generator is seeded with the low 32 bits of SplitMix64&apos;s finaliser of seed * 2^32 + k. A text line starts with its stream&apos;s number and a blank.</source>
        <translation>Crear N flujos independientes de marcas de tiempo, numerados de 0 a N-1 (como máximo %1). Cada uno parte de la misma configuración y opciones y tiene --count marcas de tiempo, y se combinan por el orden de sus instantes (los iguales, en el orden de sus flujos). Las marcas de tiempo del flujo k dependen solo de la semilla y de k: su generador se inicia con los 32 bits bajos del finalizador de SplitMix64 de seed * 2^32 + k. Una línea de texto empieza con el número de su flujo y un espacio.</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>List the names --zone takes, one a line, and end.</source>
        <translation>Mostrar los nombres que admite --zone, uno por línea, y terminar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the stamps&apos; instants in UTC, while the window and the schedule are still judged on the zone&apos;s clock (office hours in Berlin, logged in UTC). It needs a zone, since without one the stamps have no instant.</source>
        <translation>Mostrar los instantes de las marcas de tiempo en UTC, mientras que la franja y el horario se siguen juzgando con el reloj de la zona (horario de oficina en Berlín, registrado en UTC). Necesita una zona, ya que sin ella las marcas de tiempo no tienen instante.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shortest gap between two stamps, %1, at most the longest gap.</source>
        <translation>El intervalo más corto entre dos marcas de tiempo, %1, como máximo el intervalo más largo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The longest gap between two stamps, %1, at least the shortest gap. A gap is drawn in whole seconds from MIN*60 to MAX*60-1; when MIN equals MAX, every gap is MIN*60 seconds exactly.</source>
        <translation>El intervalo más largo entre dos marcas de tiempo, %1, como mínimo el intervalo más corto. Cada intervalo se sortea en segundos enteros de MIN*60 a MAX*60-1; si MIN es igual a MAX, todos los intervalos son exactamente de MIN*60 segundos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply the daily window of valid hours from START:00:00 to END:00:00, whole hours from %1 to %2. After each gap a stamp outside the window is moved: when START comes before END, one before START to START of its day and one after END to START of the next day, each plus a fresh draw of 0 to (MAX-MIN)*60-1 seconds; when END comes before START (a window past midnight), one between END and START to START plus as much as it passed END. So a stamp stays outside when that draw or that overshoot is longer than the window, and a window whose START equals its END moves nothing. For working days, several ranges a day, closed dates and an end, see --days, --hours, --closed and --until: with a schedule the window only gives the working hours that --hours does not.</source>
        <translation>Aplicar la franja diaria de horas válidas de START:00:00 a END:00:00, horas enteras de %1 a %2. Tras cada intervalo se mueve una marca de tiempo que quede fuera de la franja: si START es anterior a END, una anterior a START pasa a START de su día y una posterior a END a START del día siguiente, cada una más un nuevo sorteo de 0 a (MAX-MIN)*60-1 segundos; si END es anterior a START (una franja que pasa de medianoche), una entre END y START pasa a START más lo que había pasado de END. Así, una marca de tiempo queda fuera si ese sorteo o ese exceso es más largo que la franja, y una franja cuyo START es igual a su END no mueve nada. Para días laborables, varios rangos al día, fechas de cierre y un fin, consulte --days, --hours, --closed y --until: con un horario, la franja solo da las horas laborables que no da --hours.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Let the stamps fall at any hour.</source>
        <translation>Dejar que las marcas de tiempo caigan a cualquier hora.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make the stamps on these working weekdays only: mon-fri, sun-thu, ranges that wrap the week (fri-mon), lists (mon,wed,fri or mon-wed,fri), all, or seven 0/1 from Monday to Sunday (1111100); three-letter English names in any case. Default: the settings file&apos;s [Schedule] Days, else Monday to Friday.</source>
        <translation>Crear las marcas de tiempo solo en estos días laborables: mon-fri, sun-thu, rangos que dan la vuelta a la semana (fri-mon), listas (mon,wed,fri o mon-wed,fri), all, o siete 0/1 de lunes a domingo (1111100); nombres ingleses de tres letras, en mayúsculas o minúsculas. Predeterminado: [Schedule] Days del archivo de configuración; si no, de lunes a viernes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The working hours, HH:MM-HH:MM from 00:00 to 24:00: ranges joined by commas for every working day (09:00-12:00,13:00-17:30), or groups DAYS RANGE[,RANGE...] joined by ; (mon-thu 09:00-17:00; fri 09:00-13:00), a weekday that no group names having no hours. A range whose end is not after its start runs past midnight (22:00-06:00) and belongs to the day it starts on; the ranges of a day may not overlap, nor may a range past midnight overlap the next day&apos;s. Default: the settings file&apos;s [Schedule] Hours, else the window of valid hours (START:00-END:00, or the whole day with --no-window).</source>
        <translation>Las horas laborables, HH:MM-HH:MM de 00:00 a 24:00: rangos separados por comas para cada día laborable (09:00-12:00,13:00-17:30), o grupos DAYS RANGE[,RANGE...] separados por ; (mon-thu 09:00-17:00; fri 09:00-13:00); un día de la semana que ningún grupo nombra no tiene horas. Un rango cuyo fin no es posterior a su inicio pasa de medianoche (22:00-06:00) y pertenece al día en que empieza; los rangos de un día no pueden solaparse, ni un rango que pasa de medianoche puede solaparse con los del día siguiente. Predeterminado: [Schedule] Hours del archivo de configuración; si no, la franja de horas válidas (START:00-END:00, o el día entero con --no-window).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No stamps on these dates: yyyy-mm-dd and yyyy-mm-dd..yyyy-mm-dd (both included) joined by commas, or @FILE: a text file with one date or range a line (# comments and blank lines allowed), or an iCalendar file (one that starts with BEGIN:VCALENDAR) whose events close the dates they cover, recurrences included up to the end (--until) or ten years after the start. A closed date closes the hours that start on it. May be given more than once; the dates of all of them take the place of the settings file&apos;s [Schedule] Closed and ClosedFile.</source>
        <translation>Ninguna marca de tiempo en estas fechas: yyyy-mm-dd y yyyy-mm-dd..yyyy-mm-dd (ambas incluidas) separadas por comas, o @FILE: un archivo de texto con una fecha o rango por línea (se admiten comentarios con # y líneas vacías), o un archivo iCalendar (uno que empieza por BEGIN:VCALENDAR) cuyos eventos cierran las fechas que abarcan, repeticiones incluidas hasta el fin (--until) o diez años después del inicio. Una fecha de cierre cierra las horas que empiezan en ella. Se puede indicar más de una vez; las fechas de todas ellas sustituyen a [Schedule] Closed y ClosedFile del archivo de configuración.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stamp at or after DATE (yyyy-mm-dd, its midnight) or the stamp, in the forms --start takes, which must come after the start. A run that reaches it stops there and tells on standard error how many stamps it made (exit status 0). Default: the settings file&apos;s [Schedule] Until, else no end.</source>
        <translation>Ninguna marca de tiempo desde DATE (yyyy-mm-dd, su medianoche) o desde la marca de tiempo dada, en las formas que admite --start; debe ser posterior al inicio. Una ejecución que lo alcanza se detiene allí e indica en la salida de error estándar cuántas marcas de tiempo ha creado (estado de salida 0). Predeterminado: [Schedule] Until del archivo de configuración; si no, sin fin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spread the N stamps over the working time from the start to the end (--until, or the settings file&apos;s [Schedule] Until): the stamps and the end cut it into N+1 gaps, each from MIN to MAX minutes of working time in whole seconds. When they cannot fit, no stamp is made and the message says what would fit (exit status 2).</source>
        <translation>Repartir las N marcas de tiempo por el tiempo laborable desde el inicio hasta el fin (--until, o [Schedule] Until del archivo de configuración): las marcas de tiempo y el fin lo dividen en N+1 intervalos, cada uno de MIN a MAX minutos de tiempo laborable en segundos enteros. Si no caben, no se crea ninguna marca de tiempo y el mensaje indica lo que cabría (estado de salida 2).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rates by hour of the week, from 0.01 to 100 (1 where nothing is said), for exponential gaps: groups DAYS HH:MM-HH:MM xRATE[, ...] joined by ;, or DAYS xRATE for whole days, which ranges given beside it override. The gap after a stamp is the first arrival of a Poisson process whose intensity is the rate over the mean gap, conditioned on MIN and MAX; with a schedule only working time counts. Default: the settings file&apos;s [Rhythm] Busy, else none.</source>
        <translation>Tasas por hora de la semana, de 0.01 a 100 (1 donde no se indica nada), para intervalos exponential: grupos DAYS HH:MM-HH:MM xRATE[, ...] separados por ;, o DAYS xRATE para días enteros, que los rangos indicados junto a ellos anulan. El intervalo tras una marca de tiempo es la primera llegada de un proceso de Poisson cuya intensidad es la tasa dividida por el intervalo medio, condicionada a MIN y MAX; con un horario solo cuenta el tiempo laborable. Predeterminado: [Rhythm] Busy del archivo de configuración; si no, ninguna.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Render the date through PATTERN, in the tokens of the format dialog: d dd (day), ddd dddd (weekday name), m mm mmm mmmm (month: m is the month, n the minute), yy yyyy (year), / for the locale&apos;s date separator, &quot;text&quot; as it stands. For the conversions of date +FORMAT (%d, %m, %Y) use --strftime.</source>
        <translation>Representar la fecha mediante PATTERN, con los símbolos del diálogo de formato: d dd (día), ddd dddd (nombre del día de la semana), m mm mmm mmmm (mes: m es el mes, n el minuto), yy yyyy (año), / para el separador de fecha de la configuración regional, &quot;text&quot; tal cual. Para las conversiones de date +FORMAT (%d, %m, %Y), use --strftime.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the date pattern</source>
        <translation>el patrón de fecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Render the time through PATTERN, in the tokens of the format dialog: h hh (hour), n nn (minute: n is the minute, m the month, so hh:mm:ss shows the month where the minutes were meant), s ss (second), ampm, : for the locale&apos;s time separator, &quot;text&quot; as it stands. For the conversions of date +FORMAT (%H:%M:%S) use --strftime.</source>
        <translation>Representar la hora mediante PATTERN, con los símbolos del diálogo de formato: h hh (hora), n nn (minuto: n es el minuto, m el mes, así que hh:mm:ss muestra el mes donde se querían los minutos), s ss (segundo), ampm, : para el separador de hora de la configuración regional, &quot;text&quot; tal cual. Para las conversiones de date +FORMAT (%H:%M:%S), use --strftime.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the time pattern</source>
        <translation>el patrón de hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text in front of the first element, blanks included.</source>
        <translation>El texto delante del primer elemento, espacios incluidos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>the text</source>
        <translation>el texto</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The text between the two elements.</source>
        <translation>El texto entre los dos elementos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text after the last element.</source>
        <translation>El texto tras el último elemento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first element of the line: %1, in any case.</source>
        <translation>El primer elemento de la línea: %1, en mayúsculas o minúsculas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The last element of the line: %1, in any case.</source>
        <translation>El último elemento de la línea: %1, en mayúsculas o minúsculas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ISO 8601 lines such as 2050-01-01T00:52:22: the date, T, the time, no other text. The pattern, text and element options apply on top of it. With a zone, RFC 3339 lines with the offset: 2050-03-27T03:30:00+02:00, UTC&apos;s written +00:00 (as date --rfc-3339 writes it), so every line has the same shape; then only --in-front and --after apply on top.</source>
        <translation>Líneas ISO 8601 como 2050-01-01T00:52:22: la fecha, T, la hora, ningún otro texto. Las opciones de patrón, texto y elemento se aplican encima. Con una zona, líneas RFC 3339 con el desfase: 2050-03-27T03:30:00+02:00, con UTC escrito +00:00 (como lo escribe date --rfc-3339), para que todas las líneas tengan la misma forma; entonces solo --in-front y --after se aplican encima.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make the whole line from FORMAT, as date +FORMAT takes it: %1, each after any of the flags - (no fill), _ (blanks), 0 (zeros) and ^ (capitals). Names and AM/PM follow the locale as the patterns&apos; do (English in the C locale), and %c %x %X %r are the C locale&apos;s forms with them. %N is the fraction of the second as GNU date writes it (the stamps are whole seconds). With a zone (--zone), %z %:z %Z show its offset and abbreviation and %s counts the instant&apos;s epoch seconds; without one %z %:z %Z are refused and %s counts the stamp as a time in UTC. Another conversion is refused. It takes the place of the patterns, texts and elements, and goes with none of their options nor --iso.</source>
        <translation>Crear la línea entera a partir de FORMAT, como lo admite date +FORMAT: %1, cada una tras cualquiera de los indicadores - (sin relleno), _ (espacios), 0 (ceros) y ^ (mayúsculas). Los nombres y AM/PM siguen la configuración regional como los de los patrones (en inglés en la configuración regional C), y %c %x %X %r son las formas de la configuración regional C con ellos. %N es la fracción del segundo tal como la escribe GNU date (las marcas de tiempo son segundos enteros). Con una zona (--zone), %z %:z %Z muestran su desfase y su abreviatura y %s cuenta los segundos del instante desde la época; sin zona, %z %:z %Z se rechazan y %s cuenta la marca de tiempo como una hora en UTC. Cualquier otra conversión se rechaza. Sustituye a los patrones, textos y elementos, y no se combina con ninguna de sus opciones ni con --iso.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The columns of --output csv or jsonl, in this order: names joined by commas from %1. Default: all of those the run has, in that order.</source>
        <translation>Las columnas de --output csv o jsonl, en este orden: nombres separados por comas de entre %1. Predeterminado: todas las que tiene la ejecución, en ese orden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>With --streams, print stream K alone, or the streams A to B: exactly their rows of the whole run, so that runs of ranges merged by time (ties by stream) make the whole run.</source>
        <translation>Con --streams, mostrar solo el flujo K, o los flujos A a B: exactamente sus filas de la ejecución completa, de modo que las ejecuciones de rangos combinadas por tiempo (los empates, por flujo) forman la ejecución completa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End each line with CR LF instead of LF.</source>
        <translation>Terminar cada línea con CR LF en lugar de LF.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tell on standard error which settings file and seed the run used, and its last stamp, so that the list can be made again or continued.</source>
        <translation>Indicar en la salida de error estándar el archivo de configuración, la semilla y la última marca de tiempo de la ejecución; así se puede volver a crear la lista o continuarla.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>print random date-time stamps in increasing order</source>
        <translation>mostrar marcas de tiempo aleatorias en orden creciente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print random date-time stamps in increasing order, one line each, made as Horalog&apos;s window makes them: the same generator, window of valid hours, patterns and texts, from the same settings file (%1 unless --settings names another) and the same locale. Options change single inputs of the file.</source>
        <translation>Mostrar marcas de tiempo aleatorias en orden creciente, una por línea, creadas como las crea la ventana de Horalog: el mismo generador, franja de horas válidas, patrones y textos, a partir del mismo archivo de configuración (%1, salvo que --settings indique otro) y la misma configuración regional. Las opciones cambian entradas sueltas del archivo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With a schedule (--days, --hours, --closed, --until, --spread, or [Schedule] Enabled=1 in the file), each gap is counted in working time: the hours of the working days that are not closed. The time outside them does not count, so every stamp lies in working time and a gap that reaches the end of a range goes on at the start of the next. A start outside working time starts counting at the next range.</source>
        <translation>Con un horario (--days, --hours, --closed, --until, --spread, o [Schedule] Enabled=1 en el archivo), cada intervalo se cuenta en tiempo laborable: las horas de los días laborables que no están cerrados. El tiempo fuera de ellas no cuenta, así que cada marca de tiempo cae en tiempo laborable y un intervalo que llega al final de un rango continúa al inicio del siguiente. Un inicio fuera del tiempo laborable empieza a contar en el siguiente rango.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exit status</source>
        <translation>Estado de salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 when every stamp was printed (also when the reader of a pipe stops early, and when a schedule&apos;s end stopped the run, which a line on standard error tells with how many stamps were made), 1 when the stamps would pass 31 December 9999 or closed dates leave no working time before it (the lines before are printed), the output cannot be written (a file then holds whole lines) or the lines to stamp stop being readable, 2 for a fault in the options, a settings file that cannot be read (or a key of its [Schedule] section), a file to stamp that cannot be read, or stamps that cannot be spread as asked (one line on standard error, nothing on standard output).</source>
        <translation>0 cuando se han mostrado todas las marcas de tiempo (también cuando el lector de una tubería se detiene antes, y cuando el fin de un horario ha detenido la ejecución, lo que indica una línea en la salida de error estándar junto con cuántas marcas de tiempo se han creado), 1 cuando las marcas de tiempo pasarían del 31 de diciembre de 9999 o las fechas de cierre no dejan tiempo laborable antes de esa fecha (las líneas anteriores se muestran), no se puede escribir la salida (un archivo contiene entonces líneas completas) o las líneas que marcar dejan de poder leerse, 2 si hay un error en las opciones, un archivo de configuración que no se puede leer (o una clave de su sección [Schedule]), un archivo que marcar que no se puede leer, o marcas de tiempo que no se pueden repartir como se pide (una línea en la salida de error estándar, nada en la salida estándar).</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>--stamp makes one stamp for each line it reads, so --count would change nothing; give one of the two</source>
        <translation>--stamp crea una marca de tiempo por cada línea que lee, así que --count no cambiaría nada; indique una de las dos opciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--stamp keeps the ending of each line it reads, so --crlf would change nothing; give one of the two</source>
        <translation>--stamp conserva el final de cada línea que lee, así que --crlf no cambiaría nada; indique una de las dos opciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--separator goes between a stamp and the line it stamps, so it needs --stamp</source>
        <translation>--separator va entre una marca de tiempo y la línea que marca, así que necesita --stamp</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--strftime makes the whole line, so %1 would change nothing; give one of the two</source>
        <translation>--strftime crea la línea entera, así que %1 no cambiaría nada; indique una de las dos opciones</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--hours gives the working hours, so %1 would change nothing; give one of the two</source>
        <translation>--hours indica las horas laborables, así que %1 no cambiaría nada; indique una de las dos opciones</translation>
    </message>
    <message>
        <location filename="../src/cli/CliOpen.cpp" line="+30"/>
        <location line="+16"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPlan.cpp" line="+29"/>
        <source>the settings file</source>
        <translation>el archivo de configuración</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the minimum gap, %1 minutes from %2, is above the maximum gap, %3 minutes from %4; give a minimum at most the maximum (as in --min 30 --max 120)</source>
        <translation>el intervalo mínimo, %1 minutos según %2, es mayor que el intervalo máximo, %3 minutos según %4; indique un mínimo que no supere el máximo (como en --min 30 --max 120)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1: %2; give a name that horalog-cli --zones lists, or leave it empty for none</source>
        <translation>%1: %2; indique un nombre de los que muestra horalog-cli --zones, o déjelo vacío para ninguna</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--utc shows the instants of the stamps in UTC, and without a zone they have none; give --zone too (as in --zone Europe/Berlin --utc)</source>
        <translation>--utc muestra los instantes de las marcas de tiempo en UTC, y sin zona no tienen instante; indique también --zone (como en --zone Europe/Berlin --utc)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--strftime: %1; give --zone (as in --zone Europe/Berlin), or [Settings] TimeZone in the settings file</source>
        <translation>--strftime: %1; indique --zone (como en --zone Europe/Berlin), o [Settings] TimeZone en el archivo de configuración</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--iso with a zone writes the RFC 3339 stamp whole, so %1 would change it; give --strftime instead (as in --strftime &apos;%Y-%m-%dT%H:%M:%S%:z&apos;)</source>
        <translation>--iso con una zona escribe la marca de tiempo RFC 3339 completa, así que %1 la cambiaría; indique --strftime en su lugar (como en --strftime &apos;%Y-%m-%dT%H:%M:%S%:z&apos;)</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>--spread: the stamps are spread up to an end; give --until too (as in --spread --until 2050-04-01 -n 60)</source>
        <translation>--spread: las marcas de tiempo se reparten hasta un fin; indique también --until (como en --spread --until 2050-04-01 -n 60)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2 is not after the start, %3; give an end after it</source>
        <translation>%1: %2 no es posterior al inicio, %3; indique un fin posterior</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 would change nothing: the working hours come from [%2] Hours in %3; give them with --hours instead</source>
        <translation>%1 no cambiaría nada: las horas laborables proceden de [%2] Hours en %3; indíquelas con --hours en su lugar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1; give working days with hours that are not all closed (--days, --hours, --closed)</source>
        <translation>%1; indique días laborables con horas que no estén todas cerradas (--days, --hours, --closed)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(as in --gaps exponential:60 --busy &apos;%1&apos;)</source>
        <translation>(como en --gaps exponential:60 --busy &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--busy: %1 %2</source>
        <translation>--busy: %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--busy: %1; give --gaps exponential[:MEAN] too %2</source>
        <translation>--busy: %1; indique también --gaps exponential[:MEAN] %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--gaps: %1, and [%2] Busy in %3 gives rates; give --gaps exponential[:MEAN]</source>
        <translation>--gaps: %1, y [%2] Busy en %3 indica tasas; indique --gaps exponential[:MEAN]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--spread: %1</source>
        <translation>--spread: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--settings: cannot read %1 (%2); give a settings file that can be read</source>
        <translation>--settings: no se puede leer %1 (%2); indique un archivo de configuración que se pueda leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2; starting from %3 instead</source>
        <translation>%1: %2; se empieza en su lugar desde %3</translation>
    </message>
    <message>
        <location filename="../src/cli/CliReport.cpp" line="+37"/>
        <location line="+33"/>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>--explain reports the steady week of a run on a clock that does not change, and in a time zone the weeks of a change of the clocks differ from it; give --explain without --zone (and without [Settings] TimeZone in %1)</source>
        <translation>--explain describe la semana regular de una ejecución en un reloj que no cambia, y en una zona horaria las semanas de un cambio de hora difieren de ella; indique --explain sin --zone (y sin [Settings] TimeZone en %1)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliOpen.cpp" line="+75"/>
        <source>--stamp: cannot read %1 (%2); give a text file that can be read, or - for standard input</source>
        <translation>--stamp: no se puede leer %1 (%2); indique un archivo de texto que se pueda leer, o - para la entrada estándar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--stamp: cannot count the lines of %1 for --spread (%2)</source>
        <translation>--stamp: no se pueden contar las líneas de %1 para --spread (%2)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliRun.cpp" line="+52"/>
        <source>settings from %1</source>
        <translation>configuración de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no settings file at %1: the designed settings</source>
        <translation>no hay archivo de configuración en %1: se usa la configuración predeterminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seed %1 (make the same lines again with --seed %1)</source>
        <translation>semilla %1 (vuelva a crear las mismas líneas con --seed %1)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliReport.cpp" line="+32"/>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of the lines held bytes that are not UTF-8, which JSON cannot carry: each such sequence is U+FFFD in their line</source>
        <translation>%1 de las líneas contenían bytes que no son UTF-8, que JSON no puede llevar: cada una de esas secuencias es U+FFFD en su línea</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 lines stamped: the schedule ends at %2, and the lines after them are left out</source>
        <translation>%1 líneas marcadas: el horario termina el %2, y las líneas posteriores se omiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 stamps made, fewer than %2 a stream for some streams: the schedule ends at %3</source>
        <translation>%1 marcas de tiempo creadas, menos de %2 por flujo en algunos flujos: el horario termina el %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 stamps made: the schedule ends at %3</source>
        <translation>%1 de %2 marcas de tiempo creadas: el horario termina el %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the last stamp is %1 (continue after it with --start %1)</source>
        <translation>la última marca de tiempo es %1 (continúe tras ella con --start %1)</translation>
    </message>
</context>
</TS>
