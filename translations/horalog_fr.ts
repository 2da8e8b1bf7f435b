<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/gui/Application.cpp" line="+101"/>
        <source>Not enough memory to complete the command</source>
        <translation>Mémoire insuffisante pour terminer la commande</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>ClosedDates</name>
    <message>
        <location filename="../src/ical/ICalendar.cpp" line="+91"/>
        <source>an event has no start date (DTSTART) within years 1 to 9999</source>
        <translation>un événement n&apos;a pas de date de début (DTSTART) entre les années 1 et 9999</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>its events make more than %1 closed dates up to %2</source>
        <translation>ses événements donnent plus de %1 dates de fermeture jusqu&apos;à %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an event repeats more often than daily, or by a rule that cannot be read; closed dates take daily, weekly, monthly and yearly rules</source>
        <translation>un événement se répète plus d&apos;une fois par jour, ou selon une règle illisible&#xa0;; les dates de fermeture acceptent les règles quotidiennes, hebdomadaires, mensuelles et annuelles</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an event repeats by a rule that cannot be followed</source>
        <translation>un événement se répète selon une règle qui ne peut pas être suivie</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its repeating events would be followed over more than %1 days up to %2; give them an end (UNTIL or COUNT)</source>
        <translation>ses événements répétés seraient suivis sur plus de %1 jours jusqu&apos;à %2&#xa0;; donnez-leur une fin (UNTIL ou COUNT)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its repeating events take more than %1 seconds to follow; give them an end (UNTIL or COUNT), or rules that days match</source>
        <translation>ses événements répétés demandent plus de %1 secondes à suivre&#xa0;; donnez-leur une fin (UNTIL ou COUNT), ou des règles auxquelles des jours correspondent</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>it is not an iCalendar file that can be read</source>
        <translation>ce n&apos;est pas un fichier iCalendar lisible</translation>
    </message>
    <message>
        <location filename="../src/ical/CalendarModuleLoader.cpp" line="+59"/>
        <source>iCalendar files cannot be read: the program&apos;s calendar module &apos;%1&apos; is missing or cannot be loaded (reinstall the program); files of dates as text can still be read</source>
        <translation>les fichiers iCalendar ne peuvent pas être lus : le module de calendrier du programme &apos;%1&apos; est absent ou ne peut pas être chargé (réinstallez le programme) ; les fichiers de dates en texte peuvent toujours être lus</translation>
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
        <translation>horalog.INI dans $XDG_CONFIG_HOME/horalog (~/.config/horalog si XDG_CONFIG_HOME n&apos;est pas défini)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>horalog.INI beside the program</source>
        <translation>horalog.INI à côté du programme</translation>
    </message>
    <message>
        <location filename="../src/engine/io/WholeFile.cpp" line="+95"/>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it holds more than %1 bytes</source>
        <translation>il contient plus de %1 octets</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it cannot be opened</source>
        <translation>il ne peut pas être ouvert</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <location filename="../src/engine/format/DateFormatter.cpp" line="+226"/>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date et une heure valides</translation>
    </message>
    <message>
        <location filename="../src/engine/format/DateParser.cpp" line="+75"/>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date valide</translation>
    </message>
    <message>
        <location filename="../src/engine/format/ElementNames.cpp" line="+18"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location filename="../src/engine/format/IsoStamp.cpp" line="+20"/>
        <source>yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss</source>
        <translation>yyyy-mm-dd, yyyy-mm-ddThh:mm ou yyyy-mm-ddThh:mm:ss</translation>
    </message>
    <message>
        <location filename="../src/engine/format/StrftimeFormat.cpp" line="+14"/>
        <source>%Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N %9N %p %P %a %A %b %B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%, %E and %O before the letters glibc takes them with</source>
        <translation>%Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N %9N %p %P %a %A %b %B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%, ainsi que %E et %O devant les lettres avec lesquelles glibc les accepte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%z, %:z and %Z show the zone of a stamp, and these stamps carry no zone</source>
        <translation>%z, %:z et %Z affichent le fuseau d&apos;un horodatage, et ces horodatages n&apos;ont pas de fuseau</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+26"/>
        <source>the format ends in &apos;%1&apos;; write %% for a percent sign</source>
        <translation>le format se termine par «&#xa0;%1&#xa0;»&#xa0;; écrivez %% pour un signe pourcentage</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+103"/>
        <source>&apos;%1&apos; is not a conversion; give %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une conversion&#xa0;; donnez %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/rtf/RtfReader.cpp" line="+151"/>
        <source>Failed to Load Stream</source>
        <translation>Échec du chargement du flux</translation>
    </message>
    <message>
        <location line="+511"/>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../src/engine/program/Options.cpp" line="+16"/>
        <source>(see %1 --help)</source>
        <translation>(voir %1 --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown option &apos;%1&apos; %2</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument &apos;%1&apos;; every input is given by an option %2</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;; chaque entrée est donnée par une option %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>option &apos;--%1&apos; is ambiguous; it could be %2 or %3 %4</source>
        <translation>l&apos;option «&#xa0;--%1&#xa0;» est ambiguë&#xa0;; elle pourrait être %2 ou %3 %4</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 needs a value %2, as in %3</source>
        <translation>%1 demande une valeur %2, comme dans %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (as in %3)</source>
        <translation>%1&#xa0;: %2 (comme dans %3)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 takes no value; write it alone, as in %2</source>
        <translation>%1 ne prend pas de valeur&#xa0;; écrivez-la seule, comme dans %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown option &apos;%1&apos; in &apos;%2&apos; %3</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;» %3</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>Utilisation&#xa0;: %1 [OPTION]...
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
Every option in full, with an example: man %1
</source>
        <translation>
Toutes les options en détail, avec un exemple&#xa0;: man %1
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
Licence Apache-2.0&#xa0;: %4 &lt;%5&gt;.
Ceci est un logiciel libre&#xa0;: vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Print this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Print the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <location filename="../src/engine/program/WholeNumber.cpp" line="+47"/>
        <source>%1 from 0 up</source>
        <translation>%1 à partir de 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 from 0 to %2</source>
        <translation>%1 de 0 à %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is below 0; give %2</source>
        <translation>%1 est inférieur à 0&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is more than %2; give %3</source>
        <translation>%1 est supérieur à %2&#xa0;; donnez %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is out of range; give %2</source>
        <translation>%1 est hors limites&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not a whole number; give %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier&#xa0;; donnez %2</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../src/engine/data/Records.cpp" line="+99"/>
        <source>text, csv or jsonl</source>
        <translation>text, csv ou jsonl</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>give column names joined by commas, each once: %1</source>
        <translation>donnez des noms de colonnes séparés par des virgules, chacun une seule fois&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; is not a column; %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une colonne&#xa0;; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the column %1 is named twice; %2</source>
        <translation>la colonne %1 est nommée deux fois&#xa0;; %2</translation>
    </message>
    <message>
        <location filename="../src/engine/data/Streams.cpp" line="+13"/>
        <source>give a stream K or a range A..B of the streams 0 to %1</source>
        <translation>donnez un flux K ou une plage A..B des flux 0 à %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a stream nor a range of streams; %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un flux ni une plage de flux&#xa0;; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is out of range; %2</source>
        <translation>%1 est hors limites&#xa0;; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ends before it starts; %2</source>
        <translation>%1 finit avant de commencer&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>Rhythm</name>
    <message>
        <location filename="../src/engine/run/Rhythm.cpp" line="+47"/>
        <source>groups DAYS HH:MM-HH:MM xRATE[, ...] or DAYS xRATE joined by ;, rates from 0.01 to 100</source>
        <translation>des groupes DAYS HH:MM-HH:MM xRATE[, ...] ou DAYS xRATE séparés par «&#xa0;;&#xa0;», des taux de 0.01 à 100</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>uniform, exponential, exponential:MEAN or lognormal:MEDIAN:SIGMA, in minutes (exponential:45, lognormal:30:0.8)</source>
        <translation>uniform, exponential, exponential:MEAN ou lognormal:MEDIAN:SIGMA, en minutes (exponential:45, lognormal:30:0.8)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a distribution of gaps; give %2</source>
        <translation>%1 n&apos;est pas une distribution des écarts&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the mean gap must be above 0 and at most %2 minutes</source>
        <translation>%1&#xa0;: l&apos;écart moyen doit être supérieur à 0 et d&apos;au plus %2 minutes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the median gap must be above 0 and at most %2 minutes</source>
        <translation>%1&#xa0;: l&apos;écart médian doit être supérieur à 0 et d&apos;au plus %2 minutes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: sigma must be above 0 and at most %2</source>
        <translation>%1&#xa0;: sigma doit être supérieur à 0 et inférieur ou égal à %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>no rates given; give %1</source>
        <translation>aucun taux donné&#xa0;; donnez %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>an empty group of rates; give %1</source>
        <translation>un groupe de taux vide&#xa0;; donnez %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 names no weekday; give each group of rates its weekdays</source>
        <translation>%1 ne nomme aucun jour de la semaine&#xa0;; donnez à chaque groupe de taux ses jours de la semaine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 gives no rate; give %2</source>
        <translation>%1 ne donne aucun taux&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is named in two groups; give each weekday&apos;s rates in one group (mon-thu 09:00-12:00 x3; fri x0.5)</source>
        <translation>%1 est nommé dans deux groupes&#xa0;; donnez les taux de chaque jour de la semaine dans un seul groupe (mon-thu 09:00-12:00 x3; fri x0.5)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>%1 is not a range of hours with a rate; give %2</source>
        <translation>%1 n&apos;est pas une plage d&apos;heures avec un taux&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1: a rate is from 0.01 to 100</source>
        <translation>%1&#xa0;: un taux va de 0.01 à 100</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 gives the whole day two rates; give one</source>
        <translation>%1 donne deux taux à la journée entière&#xa0;; donnez-en un seul</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 on %2 overlaps another range of rates; give ranges that do not overlap</source>
        <translation>%1 (%2) chevauche une autre plage de taux&#xa0;; donnez des plages qui ne se chevauchent pas</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>rates by hour of the week make a Poisson process busier or quieter, so they combine with exponential gaps only, not with %1</source>
        <translation>les taux par heure de la semaine rendent un processus de Poisson plus ou moins chargé, ils ne se combinent donc qu&apos;avec des écarts exponentiels, pas avec %1</translation>
    </message>
    <message>
        <location line="+364"/>
        <source>spreading the stamps up to an end fixes the sum of their gaps, which the draws of a rhythm cannot keep; give the rhythm (gaps other than uniform, rates) or the spread, not both</source>
        <translation>répartir les horodatages jusqu&apos;à une fin fixe la somme de leurs écarts, ce que les tirages d&apos;un rythme ne peuvent pas respecter&#xa0;; donnez le rythme (écarts autres qu&apos;uniformes, taux) ou la répartition, pas les deux</translation>
    </message>
    <message>
        <location filename="../src/engine/run/RhythmReport.cpp" line="+265"/>
        <source>the schedule&apos;s hours</source>
        <translation>les heures de l&apos;horaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the window of valid hours, %1:00-%2:00 every day</source>
        <translation>la plage des heures valides, %1:00-%2:00 chaque jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the whole week</source>
        <translation>toute la semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Working time: %1 a week (%2)</source>
        <translation>Temps de travail&#xa0;: %1 par semaine (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gaps: %1, from %2 to %3 minutes</source>
        <translation>Écarts&#xa0;: %1, de %2 à %3 minutes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (mean %1 minutes)</source>
        <translation> (moyenne de %1 minutes)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; rates: %1</source>
        <translation>&#xa0;; taux&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every gap is 0 minutes: the stamps never move on.</source>
        <translation>Chaque écart vaut 0 minute&#xa0;: les horodatages n&apos;avancent jamais.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expected stamps a week: %1, by hour of the week:</source>
        <translation>Horodatages attendus par semaine&#xa0;: %1, par heure de la semaine&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Share of gaps the bounds cut: %1%</source>
        <translation>Part des écarts coupés par les bornes&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expected stamps up to the end (%1): about %2; the run asks for %3</source>
        <translation>Horodatages attendus jusqu&apos;à la fin (%1)&#xa0;: environ %2&#xa0;; l&apos;exécution en demande %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(tallied over a run of %1 stamps from seed %2)</source>
        <translation>(décompte sur une exécution de %1 horodatages à partir de la graine %2)</translation>
    </message>
    <message>
        <location filename="../src/engine/run/RhythmSettings.cpp" line="+40"/>
        <source>%1; give Gaps=exponential too</source>
        <translation>%1&#xa0;; donnez aussi Gaps=exponential</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the rates take more than %1 characters; give fewer ranges</source>
        <translation>les taux occupent plus de %1 caractères&#xa0;; donnez moins de plages</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <location filename="../src/engine/schedule/Spread.cpp" line="+119"/>
        <source>the stamps are spread up to an end; give an end too</source>
        <translation>les horodatages sont répartis jusqu&apos;à une fin&#xa0;; donnez aussi une fin</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/Schedule.cpp" line="+25"/>
        <source>mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, or seven 0/1 from Monday to Sunday (1111100)</source>
        <translation>mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, ou sept 0/1 du lundi au dimanche (1111100)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HH:MM-HH:MM[,HH:MM-HH:MM...] from 00:00 to 24:00 for every working day (09:00-12:00,13:00-17:30), or groups DAYS HH:MM-HH:MM[,...] joined by ; (mon-thu 09:00-17:00; fri 09:00-13:00)</source>
        <translation>HH:MM-HH:MM[,HH:MM-HH:MM...] de 00:00 à 24:00 pour chaque jour ouvré (09:00-12:00,13:00-17:30), ou des groupes DAYS HH:MM-HH:MM[,...] séparés par «&#xa0;;&#xa0;» (mon-thu 09:00-17:00; fri 09:00-13:00)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>yyyy-mm-dd or yyyy-mm-dd..yyyy-mm-dd joined by commas</source>
        <translation>yyyy-mm-dd ou yyyy-mm-dd..yyyy-mm-dd séparées par des virgules</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+209"/>
        <source>%1 is not a range of hours; give %2</source>
        <translation>%1 n&apos;est pas une plage d&apos;heures&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="-207"/>
        <source>%1 starts at 24:00; a range starts from 00:00 to 23:59</source>
        <translation>%1 commence à 24:00&#xa0;; une plage commence entre 00:00 et 23:59</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2 overlap on %3; give ranges that do not</source>
        <translation>%1 et %2 se chevauchent (%3)&#xa0;; donnez des plages qui ne se chevauchent pas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1&apos;s %2 runs into %3&apos;s %4; give ranges that do not overlap</source>
        <translation>la plage %2 (%1) déborde sur la plage %4 (%3)&#xa0;; donnez des plages qui ne se chevauchent pas</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>%1 is not a set of weekdays; give %2</source>
        <translation>%1 n&apos;est pas un ensemble de jours de la semaine&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is not a range of hours nor DAYS and ranges; give %2</source>
        <translation>%1 n&apos;est ni une plage d&apos;heures ni des DAYS avec des plages&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 names no weekday; give each group of hours its weekdays</source>
        <translation>%1 ne nomme aucun jour de la semaine&#xa0;; donnez à chaque groupe d&apos;heures ses jours de la semaine</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is named in two groups; give each weekday&apos;s hours once</source>
        <translation>%1 est nommé dans deux groupes&#xa0;; donnez les heures de chaque jour de la semaine une seule fois</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>from-to as 09:00-17:00, several joined by commas (09:00-12:00,13:00-17:30)</source>
        <translation>début-fin comme 09:00-17:00, plusieurs séparées par des virgules (09:00-12:00,13:00-17:30)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 and %2 overlap; give ranges that do not</source>
        <translation>%1 et %2 se chevauchent&#xa0;; donnez des plages qui ne se chevauchent pas</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 is not a date nor a range of dates; give %2</source>
        <translation>%1 n&apos;est ni une date ni une plage de dates&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ends before it starts; give the earlier date first</source>
        <translation>%1 finit avant de commencer&#xa0;; donnez d&apos;abord la date la plus ancienne</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is not a date nor a stamp; give %2</source>
        <translation>%1 n&apos;est ni une date ni un horodatage&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/ScheduleReport.cpp" line="+22"/>
        <source>1 stamp</source>
        <translation>1 horodatage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 stamps</source>
        <translation>%1 horodatages</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>no working time</source>
        <translation>aucun temps de travail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (the valid hours)</source>
        <translation>%1 (les heures valides)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 closed date</source>
        <translation>1 date de fermeture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed dates</source>
        <translation>%1 dates de fermeture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>closed dates from %1</source>
        <translation>dates de fermeture de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until %1</source>
        <translation>jusqu&apos;à %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spread</source>
        <translation>répartition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule: %1</source>
        <translation>Horaire&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: all of them before the end, whatever the gaps.</source>
        <translation>%1&#xa0;: tous avant la fin, quels que soient les écarts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: a Generate stops at the end after at most %2.</source>
        <translation>%1&#xa0;: Générer s&apos;arrête à la fin après au plus %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: a Generate may reach the end before the last of them.</source>
        <translation>%1&#xa0;: Générer peut atteindre la fin avant le dernier d&apos;entre eux.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No end: the stamps go on as far as they need.</source>
        <translation>Pas de fin&#xa0;: les horodatages continuent aussi loin que nécessaire.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last stamp</source>
        <translation>le dernier horodatage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the start date</source>
        <translation>la date de début</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The end, %1, is not after %2: a Generate makes no stamp.</source>
        <translation>La fin, %1, n&apos;est pas après %2&#xa0;: Générer ne crée aucun horodatage.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Working time from %1, to %2: %3.</source>
        <translation>Temps de travail entre %1, et %2&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 spread up to the end fit.</source>
        <translation>%1 répartis jusqu&apos;à la fin tiennent.</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/ScheduleSettings.cpp" line="+56"/>
        <source>&apos;%1&apos; is not 0 or 1</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas 0 ou 1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the stamps are spread up to an end; give Until too</source>
        <translation>les horodatages sont répartis jusqu&apos;à une fin&#xa0;; donnez aussi Until</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the closed dates take more than %1 characters; keep them in a file named by ClosedFile</source>
        <translation>les dates de fermeture dépassent %1 caractères&#xa0;; gardez-les dans un fichier nommé par ClosedFile</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the hours take more than %1 characters; give fewer ranges</source>
        <translation>les heures dépassent %1 caractères&#xa0;; donnez moins de plages</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/Spread.cpp" line="-77"/>
        <source>%1 h</source>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 min</source>
        <translation>0&#xa0;min</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> or </source>
        <translation> ou </translation>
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
        <translation> ou </translation>
    </message>
    <message>
        <location line="+68"/>
        <source>give</source>
        <extracomment>The verb of the advice &quot;%1 at most %2&quot; and its kin: &quot;give&quot; for lines to stamp, &quot;make&quot; for stamps.</extracomment>
        <translation>fournir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>make</source>
        <translation>créer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 at most %2</source>
        <translation>%1 au plus %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 at least %2</source>
        <translation>%1 au moins %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shorten the minimum gap</source>
        <translation>raccourcir l&apos;écart minimal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end later</source>
        <translation>finir plus tard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lengthen the maximum gap</source>
        <translation>allonger l&apos;écart maximal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>end earlier</source>
        <translation>finir plus tôt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to %2 minutes</source>
        <translation>%1 à %2 minutes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no working time</source>
        <translation>il n&apos;y a aucun temps de travail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there are %1</source>
        <translation>il y a %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 with gaps of %2 %3 %4 of working time; from %5 to %6 %7: %8</source>
        <extracomment>%1 the stamps or lines, %2 their gaps, %3 &quot;needs&quot; or &quot;need&quot;, %4 the working time, %5 %6 the start and the end, %7 how much working time there is, %8 the advice.</extracomment>
        <translation>%1 avec des écarts de %2 %3 %4 de temps de travail&#xa0;; entre %5 et %6, %7&#xa0;: %8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>needs</source>
        <translation>demande</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>need</source>
        <translation>demandent</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/WorkingTime.cpp" line="+27"/>
        <source>the schedule has no working time: no working day has hours</source>
        <translation>l&apos;horaire n&apos;a aucun temps de travail&#xa0;: aucun jour ouvré n&apos;a d&apos;heures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the schedule has no working time: the closed dates close every working day</source>
        <translation>l&apos;horaire n&apos;a aucun temps de travail&#xa0;: les dates de fermeture ferment tous les jours ouvrés</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>the working days after it are closed up to 31 December 9999, the last date Horalog can show</source>
        <translation>les jours ouvrés suivants sont fermés jusqu&apos;au 31 décembre 9999, la dernière date que Horalog peut afficher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No working time is left after the start, %1: %2; start earlier or close fewer dates</source>
        <translation>Il ne reste aucun temps de travail après le début, %1&#xa0;: %2&#xa0;; commencez plus tôt ou fermez moins de dates</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No working time is left after %1: %2; make fewer stamps or shorter gaps, close fewer dates, or give an end for the stamps to stop at</source>
        <translation>Il ne reste aucun temps de travail après %1&#xa0;: %2&#xa0;; créez moins d&apos;horodatages ou des écarts plus courts, fermez moins de dates, ou donnez une fin où les horodatages s&apos;arrêtent</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/engine/settings/ProfileStore.cpp" line="+19"/>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>Stamps</name>
    <message>
        <location filename="../src/engine/run/Generator.cpp" line="+15"/>
        <source>The stamps would pass 31 December 9999, the last date Horalog can show; pick an earlier start date or fewer stamps</source>
        <translation>Les horodatages dépasseraient le 31 décembre 9999, la dernière date que Horalog peut afficher&#xa0;; choisissez une date de début plus ancienne ou moins d&apos;horodatages</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/gui/uAbout.cpp" line="+32"/>
        <source>About this Horalog</source>
        <translation>À propos de Horalog</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Horalog icon</source>
        <translation>Icône de Horalog</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kelvar &amp; Pellam&apos;s Horalog</source>
        <translation>Horalog de Kelvar &amp; Pellam</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by the Horalog developers</source>
        <translation>Réalisé par les développeurs de Horalog</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Licensed under the %1</source>
        <translation>Publié sous %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions and suggestions: horalog@example.org</source>
        <translation>Questions et suggestions&#xa0;: horalog@example.org</translation>
    </message>
</context>
<context>
    <name>TDlgFormatting</name>
    <message>
        <location filename="../src/gui/uDlgFormatting.cpp" line="+38"/>
        <source>Example:</source>
        <translation>Exemple&#xa0;:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Slash &quot;/&quot;</source>
        <translation>Barre oblique «&#xa0;/&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slash separator (08/09/57)</source>
        <translation>Séparateur barre oblique (08/09/57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyphen &quot;-&quot;</source>
        <translation>Trait d&apos;union «&#xa0;-&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyphen separator (08-09-57)</source>
        <translation>Séparateur trait d&apos;union (08-09-57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period &quot;.&quot;</source>
        <translation>Point «&#xa0;.&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period separator (08.09.57)</source>
        <translation>Séparateur point (08.09.57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma &quot;,&quot;</source>
        <translation>Virgule «&#xa0;,&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma and blank separator (08, 09, 57)</source>
        <translation>Séparateur virgule et espace (08, 09, 57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space &quot; &quot;</source>
        <translation>Espace «&#xa0; &#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank separator (08 09 57)</source>
        <translation>Séparateur espace (08 09 57)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TimeStamp Format Specification</source>
        <translation>Format des horodatages</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Date Format</source>
        <translation>Format de la &amp;date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Time Format</source>
        <translation>Format de l&apos;&amp;heure</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time &amp;Zone</source>
        <translation>&amp;Fuseau horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Put It All Together</source>
        <translation>&amp;Tout assembler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+121"/>
        <source>&amp;First</source>
        <translation>&amp;Premier</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>&amp;Separator</source>
        <translation>&amp;Séparateur</translation>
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
        <translation>Sépa&amp;rateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+115"/>
        <source>&amp;Last</source>
        <translation>Dern&amp;ier</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>&amp;Month</source>
        <translation>&amp;Mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+36"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>1 Digit</source>
        <translation>1 chiffre</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>1 Digit Month (1, 2, 3, etc.)</source>
        <translation>Mois sur 1 chiffre (1, 2, 3, etc.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+5"/>
        <location line="+30"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>2 Digit</source>
        <translation>2 chiffres</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>2 Digit Month (01, 02, 03, etc.)</source>
        <translation>Mois sur 2 chiffres (01, 02, 03, etc.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbrev.</source>
        <translation>Abrégé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviated Month (Jan, Feb, Mar, etc.)</source>
        <translation>Mois abrégé (janv., févr., mars, etc.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Full Month (January, February, March, etc.)</source>
        <translation>Mois complet (janvier, février, mars, etc.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day &amp;Length</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Digit Day (1, 2, 3, etc.)</source>
        <translation>Jour sur 1 chiffre (1, 2, 3, etc.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Digit Day (01, 02, 03, etc.)</source>
        <translation>Jour sur 2 chiffres (01, 02, 03, etc.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Year Length</source>
        <translation>A&amp;nnée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Digit Year (57)</source>
        <translation>Année sur 2 chiffres (57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Digit</source>
        <translation>4 chiffres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Digit Year (2057)</source>
        <translation>Année sur 4 chiffres (2057)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day of the &amp;Week</source>
        <translation>Jo&amp;ur de la semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Used</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbreviated</source>
        <translation>Abrégé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviated Day (Sun, Mon, Tue, etc.)</source>
        <translation>Jour abrégé (dim., lun., mar., etc.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Day (Sunday, Monday, Tuesday, etc.)</source>
        <translation>Jour complet (dimanche, lundi, mardi, etc.)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hours</source>
        <translation>Heu&amp;res</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Seconds</source>
        <translation>&amp;Secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Format 12 heures (11:00 PM)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>24 Hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 hour format (23:00)</source>
        <translation>Format 24 heures (23:00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Military</source>
        <translation>Militaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 hour format (2300)</source>
        <translation>Format 24 heures (2300)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;In Front</source>
        <translation>De&amp;vant</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;After</source>
        <translation>Aprè&amp;s</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search the time zones</source>
        <translation>Rechercher dans les fuseaux horaires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type part of a name or an offset; the Down key moves to the zones found</source>
        <translation>Saisissez une partie d&apos;un nom ou d&apos;un décalage&#xa0;; la flèche vers le bas mène aux fuseaux trouvés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The zone the stamps are made in, with its offset today</source>
        <translation>Le fuseau dans lequel les horodatages sont créés, avec son décalage d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None: the clock time as written</source>
        <translation>Aucun&#xa0;: l&apos;heure d&apos;horloge telle qu&apos;écrite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sh&amp;ow after the time</source>
        <translation>Afficher a&amp;près l&apos;heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Offset (+01:00)</source>
        <translation>Décalage (+01:00)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abbreviation (CET)</source>
        <translation>Abréviation (CET)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Examples across a &amp;change of the clocks</source>
        <translation>Exemples autour d&apos;un &amp;changement d&apos;heure</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>%1
%2 keeps its offset for two years after the example</source>
        <translation>%1
%2 garde son décalage pendant deux ans après l&apos;exemple</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Examples across a change of the clocks:</source>
        <translation>Exemples autour d&apos;un changement d&apos;heure&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TDlgRhythm</name>
    <message>
        <location filename="../src/gui/uDlgRhythm.cpp" line="+37"/>
        <source>every gap is 0 minutes: the stamps never move on</source>
        <translation>chaque écart vaut 0 minute&#xa0;: les horodatages n&apos;avancent jamais</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>busiest: %1 %2:00-%3:00, %4 stamps a week; %5 stamps a week in all</source>
        <translation>heure de pointe %1 %2:00-%3:00 (%4 horodatages), %5 horodatages en tout</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Picture of the week</source>
        <translation>Aperçu de la semaine</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Rhythm</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gaps</source>
        <translation>Écarts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rates by hour of the week</source>
        <translation>Taux par heure de la semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for exponential gaps, as in %1</source>
        <translation>pour des écarts exponentiels, comme dans %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Gaps:</source>
        <translation>É&amp;carts&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rates:</source>
        <translation>&amp;Taux&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The week: %1</source>
        <translation>Semaine&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TDlgSchedule</name>
    <message>
        <location filename="../src/gui/uDlgSchedule.cpp" line="+95"/>
        <source>Schedule</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Closed Dates</source>
        <translation>Importer des dates de fermeture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed dates (*.ics *.txt);;All files (*)</source>
        <translation>Dates de fermeture (*.ics *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>&amp;Use a schedule</source>
        <translation>&amp;Utiliser un horaire</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;End before:</source>
        <translation>Fin a&amp;vant le&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>End before</source>
        <translation>Fin avant le</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;pread the stamps up to the end</source>
        <translation>Ré&amp;partir les horodatages jusqu&apos;à la fin</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Working &amp;days</source>
        <translation>&amp;Jours ouvrés</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Own &amp;hours</source>
        <translation>&amp;Heures personnalisées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own hours (else the valid hours)</source>
        <translation>Heures personnalisées (sinon les heures valides)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1 hours</source>
        <translation>Heures du %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HH:MM-HH:MM, several joined by commas</source>
        <translation>HH:MM-HH:MM, plusieurs séparées par des virgules</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>&amp;Closed dates</source>
        <translation>&amp;Dates de fermeture</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;Working time</source>
        <translation>Te&amp;mps de travail</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Date to close</source>
        <translation>Date à fermer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the date chosen in the calendar</source>
        <translation>Ferme la date choisie dans le calendrier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closed dates</source>
        <translation>Dates de fermeture</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds the dates of a text or iCalendar file</source>
        <translation>Ajoute les dates d&apos;un fichier texte ou iCalendar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change fi&amp;le...</source>
        <translation>Changer de &amp;fichier...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takes the closed dates from another file</source>
        <translation>Prend les dates de fermeture dans un autre fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlin&amp;k</source>
        <translation>Dé&amp;tacher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stops taking closed dates from the file</source>
        <translation>Cesse de prendre les dates de fermeture dans le fichier</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Also closed: the dates in %1</source>
        <translation>Également fermées&#xa0;: les dates de %1</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>The schedule takes closed dates from %1. Take them from %2 instead?</source>
        <translation>L&apos;horaire prend ses dates de fermeture dans %1. Les prendre plutôt dans %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The events of %1 repeat: the schedule takes its closed dates from the file, so that they go on closing dates in the years to come.</source>
        <translation>Les événements de %1 se répètent&#xa0;: l&apos;horaire prend ses dates de fermeture dans le fichier, pour qu&apos;ils continuent de fermer des dates dans les années à venir.</translation>
    </message>
</context>
<context>
    <name>TDlgStampText</name>
    <message>
        <location filename="../src/gui/uDlgStampText.cpp" line="+31"/>
        <source>Open Text File</source>
        <translation>Ouvrir un fichier texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt *.log);;All files (*)</source>
        <translation>Fichiers texte (*.txt *.log);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stamp Text</source>
        <translation>Horodater du texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Lines to stamp (paste them, or open a text file):</source>
        <translation>&amp;Lignes à horodater (les coller ou ouvrir un fichier texte)&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lines to stamp</source>
        <translation>Lignes à horodater</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each line gets a stamp in front of it; Ctrl+Enter stamps them</source>
        <translation>Chaque ligne reçoit un horodatage devant elle&#xa0;; Ctrl+Entrée les horodate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Open File...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stamp the lines</source>
        <translation>Horodater les lignes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the lines in the box with those of %1?</source>
        <translation>Remplacer les lignes de la zone de texte par celles de %1&#xa0;?</translation>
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
        <translation>(heures)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valid &amp;hours end:</source>
        <translation>Fi&amp;n des heures valides&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Min. time between:</source>
        <translation>Écart &amp;minimal&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>(minutes)</source>
        <translation>(minutes)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Max. time &amp;between:</source>
        <translation>Écart ma&amp;ximal&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Timestamps desired:</source>
        <translation>Nombre d&apos;&amp;horodatages&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear &amp;list when generating</source>
        <translation>Effacer la &amp;liste en générant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep final timestamp</source>
        <translation>&amp;Conserver le dernier horodatage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save settings on exit</source>
        <translation>Enregistrer la configuration en &amp;quittant</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Start &amp;date:</source>
        <translation>&amp;Date de début&#xa0;:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Valid hours start:</source>
        <translation>Début des heures &amp;valides&#xa0;:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Generate!</source>
        <translation>&amp;Générer&#xa0;!</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save settings</source>
        <translation>&amp;Enregistrer la configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set &amp;Format...</source>
        <translation>Définir le &amp;format...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sc&amp;hedule...</source>
        <translation>&amp;Horaire...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rhythm...</source>
        <translation>&amp;Rythme...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time &amp;zone...</source>
        <translation>F&amp;useau horaire...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear the list now</source>
        <translation>&amp;Effacer la liste maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Generate a list now</source>
        <translation>&amp;Générer une liste maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stamp &amp;text...</source>
        <translation>Horodater du &amp;texte...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep final timestamp as next starting time</source>
        <translation>Conserver le dernier horodatage comme prochain instant de départ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Usage</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogSettings.cpp" line="+40"/>
        <source>%1; the stamps are made without a zone</source>
        <translation>%1&#xa0;; les horodatages sont créés sans fuseau</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogAccess.cpp" line="+28"/>
        <source>Generated stamps</source>
        <translation>Horodatages générés</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogRhythm.cpp" line="+18"/>
        <source>%1; the gaps are drawn uniformly until the file is mended</source>
        <translation>%1&#xa0;; les écarts sont tirés uniformément jusqu&apos;à ce que le fichier soit corrigé</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogSchedule.cpp" line="+28"/>
        <source>The schedule sets the hours (Settings &gt; Schedule...)</source>
        <translation>L&apos;horaire fixe les heures (Configuration &gt; Horaire...)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1; the schedule is off until it is changed in Settings &gt; Schedule</source>
        <translation>%1&#xa0;; l&apos;horaire est désactivé jusqu&apos;à ce qu&apos;il soit modifié dans Configuration &gt; Horaire</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The schedule ends at %1: this Generate made %2 of its %3 stamps.</source>
        <translation>L&apos;horaire se termine à %1&#xa0;: ce clic sur Générer a créé %2 de ses %3 horodatages.</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogStampText.cpp" line="+24"/>
        <source>The schedule ends at %1: %2 of the %3 lines were stamped, and the rest left out.</source>
        <translation>L&apos;horaire se termine à %1&#xa0;: %2 des %3 lignes ont été horodatées, et le reste a été omis.</translation>
    </message>
</context>
<context>
    <name>TUsageBox</name>
    <message>
        <location filename="../src/gui/uUsage.cpp" line="+19"/>
        <source>Horalog Help</source>
        <translation>Aide de Horalog</translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <location filename="../src/engine/time/ZoneRules.cpp" line="+86"/>
        <source>&apos;%1&apos; is not a time zone of the tz database</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fuseau horaire de la base tz</translation>
    </message>
</context>
<context>
    <name>horalog</name>
    <message>
        <location filename="../src/commandline/CommandLine.cpp" line="+37"/>
        <source>make lists of random date-time stamps in a window</source>
        <translation>créer des listes d&apos;horodatages aléatoires dans une fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the Horalog window, which makes lists of random date-time stamps in increasing order; the settings are kept in %1.</source>
        <translation>Ouvrir la fenêtre de Horalog, qui crée des listes d&apos;horodatages aléatoires en ordre croissant&#xa0;; la configuration est conservée dans %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s options</source>
        <translation>Options de Qt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt&apos;s own options, such as -style NAME, are passed to Qt.</source>
        <translation>Les options propres à Qt, comme -style NAME, sont transmises à Qt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit status</source>
        <translation>Code de sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 when the window is closed, and after --help or --version; 2 for a fault in the options (one line on standard error, nothing on standard output), before any window opens.</source>
        <translation>0 quand la fenêtre est fermée, et après --help ou --version&#xa0;; 2 pour une erreur dans les options (une ligne sur la sortie d&apos;erreur standard, rien sur la sortie standard), avant l&apos;ouverture de toute fenêtre.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Start the random generator from N, from 0 to 4294967295, instead of the clock, to make the same lists again; horalog-cli --seed N makes them too.</source>
        <translation>Démarrer le générateur aléatoire à partir de N, de 0 à 4294967295, au lieu de l&apos;horloge, pour refaire les mêmes listes&#xa0;; horalog-cli --seed N les crée aussi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
</context>
<context>
    <name>horalog-cli</name>
    <message>
        <location filename="../src/cli/CliOptions.cpp" line="+30"/>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a date; give %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+37"/>
        <source>%1 is out of range; give %2</source>
        <translation>%1 est hors limites&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1; give a name that --zones lists</source>
        <translation>%1&#xa0;; donnez un nom que --zones affiche</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>START-END, whole hours from %1 to %2</source>
        <translation>START-END, heures entières de %1 à %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a range of hours; give %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une plage d&apos;heures&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 must be one line; give it without line breaks</source>
        <translation>%1 doit tenir sur une seule ligne&#xa0;; donnez-le sans saut de ligne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the file name is empty; give %1</source>
        <translation>le nom de fichier est vide&#xa0;; donnez %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is not an element; give %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un élément&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the file name after @ is empty; give @ and the path of a file of closed dates</source>
        <translation>le nom de fichier après @ est vide&#xa0;; donnez @ et le chemin d&apos;un fichier de dates de fermeture</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stamps</source>
        <translation>Horodatages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text of the line</source>
        <translation>Texte de la ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; is not an output; give %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une sortie&#xa0;; donnez %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>give a number of streams from 1 to %1</source>
        <translation>donnez un nombre de flux de 1 à %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; is not a whole number; %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier&#xa0;; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is out of range; %2</source>
        <translation>%1 est hors limites&#xa0;; %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--columns picks the columns of records; give --output csv or --output jsonl too</source>
        <translation>--columns choisit les colonnes des enregistrements&#xa0;; donnez aussi --output csv ou --output jsonl</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the column stream numbers the streams of --streams; give --streams too</source>
        <translation>la colonne stream numérote les flux de --streams&#xa0;; donnez aussi --streams</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the column line holds the lines that --stamp stamps; give --stamp too</source>
        <translation>la colonne line contient les lignes que --stamp horodate&#xa0;; donnez aussi --stamp</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--separator goes between a stamp and its line in text; the records of --output %1 put them in columns of their own, so give one of the two</source>
        <translation>--separator va entre un horodatage et sa ligne dans le texte&#xa0;; les enregistrements de --output %1 les mettent dans des colonnes distinctes, donnez donc l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV records end with CR LF already, so --crlf would change nothing; give one of the two</source>
        <translation>les enregistrements CSV se terminent déjà par CR LF, --crlf ne changerait donc rien&#xa0;; donnez l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stamp stamps the lines it reads with one sequence of stamps, and --streams makes sequences of their own; give one of the two</source>
        <translation>--stamp horodate les lignes qu&apos;il lit avec une seule suite d&apos;horodatages, et --streams crée ses propres suites&#xa0;; donnez l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--only picks some of the streams of --streams; give --streams too</source>
        <translation>--only choisit certains des flux de --streams&#xa0;; donnez aussi --streams</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--only: stream %1 is not among the %2 streams; give streams from 0 to %3</source>
        <translation>--only&#xa0;: le flux %1 ne fait pas partie des %2 flux&#xa0;; donnez des flux de 0 à %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>whole minutes from %1 to %2</source>
        <translation>minutes entières de %1 à %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>whole minutes</source>
        <translation>minutes entières</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read the settings from FILE instead of %1. The file is only read, never written; it must be a regular file.</source>
        <translation>Lire la configuration dans FILE au lieu de %1. Le fichier est seulement lu, jamais écrit&#xa0;; ce doit être un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the path of a settings file</source>
        <translation>le chemin d&apos;un fichier de configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print N stamps, a whole number from 0 up (not limited to the window&apos;s 100). Default: the settings file&apos;s quantity.</source>
        <translation>Afficher N horodatages, un nombre entier à partir de 0 (sans la limite de 100 de la fenêtre). Par défaut&#xa0;: la quantité du fichier de configuration.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Stamp lines of text instead of printing N stamps: read the lines of FILE (standard input for - or none) and write each behind a stamp of its own and the separator (one blank unless --separator gives another), the stamps made as for --count (the same generator, settings and options), one for each line. Every line is stamped, blank ones too, as ts of moreutils stamps them. A line&apos;s bytes are copied as they stand, whatever their encoding, NUL bytes and its own ending (LF or CR LF) included; a last line without an ending is written without one. Lines of any length pass through in bounded memory. With a schedule, a line that its end leaves without a stamp is left out, with the rest; --spread spreads as many stamps as there are lines (counted first; standard input is kept in a scratch file for it). It goes with neither --count nor --crlf.</source>
        <translation>Horodater des lignes de texte au lieu d&apos;afficher N horodatages&#xa0;: lire les lignes de FILE (l&apos;entrée standard pour - ou sans fichier) et écrire chacune derrière son propre horodatage et le séparateur (une espace sauf si --separator en donne un autre), les horodatages étant créés comme pour --count (le même générateur, la même configuration et les mêmes options), un par ligne. Chaque ligne est horodatée, les lignes vides aussi, comme ts de moreutils les horodate. Les octets d&apos;une ligne sont copiés tels quels, quel que soit leur encodage, octets NUL et fin de ligne (LF ou CR LF) compris&#xa0;; une dernière ligne sans fin de ligne est écrite sans. Les lignes de toute longueur passent dans une mémoire bornée. Avec un horaire, une ligne que sa fin laisse sans horodatage est omise, avec les suivantes&#xa0;; --spread répartit autant d&apos;horodatages qu&apos;il y a de lignes (comptées d&apos;abord&#xa0;; l&apos;entrée standard est alors conservée dans un fichier temporaire). Il ne va ni avec --count ni avec --crlf.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the path of a text file, or - for standard input</source>
        <translation>le chemin d&apos;un fichier texte, ou - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --stamp, the text between a stamp and its line instead of one blank; it may be empty.</source>
        <translation>Avec --stamp, le texte entre un horodatage et sa ligne au lieu d&apos;une espace&#xa0;; il peut être vide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the separator</source>
        <translation>le séparateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed the random generator with N, from 0 to 4294967295: the same seed and settings give the same lines again, here and in the window (horalog --seed N). Default: the clock, as the window seeds itself.</source>
        <translation>Initialiser le générateur aléatoire avec N, de 0 à 4294967295&#xa0;: la même graine et la même configuration redonnent les mêmes lignes, ici et dans la fenêtre (horalog --seed N). Par défaut&#xa0;: l&apos;horloge, comme la fenêtre s&apos;initialise elle-même.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start at midnight of DATE (yyyy-mm-dd), or continue after an exact stamp (yyyy-mm-ddThh:mm:ss; without the seconds, or with a blank for the T, also), from %1 to %2. With a zone (--zone), DATE means the first instant of that day there (after the jump where its midnight does not exist), and an offset after the time (Z or +01:00, as date -Iseconds writes it) names that instant. Without a zone an offset is ignored: the stamps carry no zone, so the clock time as written is the stamp. Default: the settings file&apos;s start date.</source>
        <translation>Commencer à minuit de DATE (yyyy-mm-dd), ou continuer après un horodatage exact (yyyy-mm-ddThh:mm:ss&#xa0;; aussi sans les secondes, ou avec une espace à la place du T), de %1 à %2. Avec un fuseau (--zone), DATE désigne le premier instant de ce jour-là dans ce fuseau (après le saut, là où son minuit n&apos;existe pas), et un décalage après l&apos;heure (Z ou +01:00, comme l&apos;écrit date -Iseconds) désigne cet instant. Sans fuseau, un décalage est ignoré&#xa0;: les horodatages n&apos;ont pas de fuseau, l&apos;heure d&apos;horloge telle qu&apos;écrite est donc l&apos;horodatage. Par défaut&#xa0;: la date de début du fichier de configuration.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Make the stamps in the time zone NAME of the system&apos;s tz database (Europe/Berlin, America/St_Johns, UTC, Etc/GMT+5; local for this machine&apos;s zone; --zones lists the names): each stamp is then an instant, shown as the zone&apos;s clock reads it, so no stamp is a reading that the clocks jump over and the stamps never go back when the clocks do. The gaps are elapsed time, so a log keeps its real spacing across a change of the clocks; the window of valid hours, a schedule&apos;s days, hours and closed dates and the hours of --busy are judged on the zone&apos;s clock, as a working day is lived there. A move to a start that the clocks jump over goes to the first instant after the jump; a reading shown twice takes its first occurrence after the stamp before. In a zone whose offset does not change over the run, the stamps are those of the run without a zone. --iso then adds the offset (+01:00, +00:00 for UTC), --strftime may show %z, %:z and %Z, and a record&apos;s epoch_ms is the instant. Default: the settings file&apos;s [Settings] TimeZone, else none: the clock time as written.</source>
        <translation>Créer les horodatages dans le fuseau horaire NAME de la base tz du système (Europe/Berlin, America/St_Johns, UTC, Etc/GMT+5&#xa0;; local pour le fuseau de cette machine&#xa0;; --zones affiche les noms)&#xa0;: chaque horodatage est alors un instant, affiché comme l&apos;indique l&apos;horloge du fuseau, si bien qu&apos;aucun horodatage n&apos;est une heure que les horloges sautent et que les horodatages ne reculent jamais quand les horloges reculent. Les écarts sont du temps écoulé, si bien qu&apos;un journal garde son espacement réel lors d&apos;un changement d&apos;heure&#xa0;; la plage des heures valides, les jours, heures et dates de fermeture d&apos;un horaire et les heures de --busy sont jugés sur l&apos;horloge du fuseau, comme une journée de travail y est vécue. Un départ que les horloges sautent passe au premier instant après le saut&#xa0;; une heure affichée deux fois prend sa première occurrence après l&apos;horodatage précédent. Dans un fuseau dont le décalage ne change pas pendant l&apos;exécution, les horodatages sont ceux de l&apos;exécution sans fuseau. --iso ajoute alors le décalage (+01:00, +00:00 pour UTC), --strftime peut afficher %z, %:z et %Z, et l&apos;epoch_ms d&apos;un enregistrement est l&apos;instant. Par défaut&#xa0;: le [Settings] TimeZone du fichier de configuration, sinon aucun&#xa0;: l&apos;heure d&apos;horloge telle qu&apos;écrite.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>How the gaps are distributed between MIN and MAX: uniform (the designed draw, the default), exponential[:MEAN] (the arrivals of a Poisson process with a mean gap of MEAN minutes, by default the midpoint of MIN and MAX) or lognormal:MEDIAN:SIGMA (a log-normal gap of MEDIAN minutes, SIGMA the spread of its logarithm). A shape is kept within MIN and MAX by drawing from it conditioned on them, never by moving a gap onto a bound. Any shape but uniform counts its gaps in working time: the schedule&apos;s or, without one, the window of valid hours every day, so that no stamp is moved into the window. In a zone (--zone) that working time and the hours of --busy are the zone&apos;s clock, and the gaps elapsed time. Default: the settings file&apos;s [Rhythm] Gaps, else uniform.</source>
        <translation>La distribution des écarts entre MIN et MAX&#xa0;: uniform (le tirage d&apos;origine, par défaut), exponential[:MEAN] (les arrivées d&apos;un processus de Poisson avec un écart moyen de MEAN minutes, par défaut le milieu entre MIN et MAX) ou lognormal:MEDIAN:SIGMA (un écart log-normal de MEDIAN minutes, SIGMA étant la dispersion de son logarithme). Une forme est maintenue entre MIN et MAX par un tirage conditionné par ces bornes, jamais en ramenant un écart sur une borne. Toute forme autre que uniform compte ses écarts en temps de travail&#xa0;: celui de l&apos;horaire ou, sans horaire, la plage des heures valides chaque jour, si bien qu&apos;aucun horodatage n&apos;est déplacé dans la plage. Dans un fuseau (--zone), ce temps de travail et les heures de --busy suivent l&apos;horloge du fuseau, et les écarts sont du temps écoulé. Par défaut&#xa0;: le [Rhythm] Gaps du fichier de configuration, sinon uniform.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Print, instead of the stamps, what the run would do: its working time a week, the stamps expected in each hour of the week (a table of 7 rows and 24 columns), the expected share of gaps that MIN and MAX cut, and with an end the stamps expected up to it. Not in a time zone: the report is a steady week, which the weeks of a change of the clocks are not.</source>
        <translation>Afficher, au lieu des horodatages, ce que l&apos;exécution ferait&#xa0;: son temps de travail par semaine, les horodatages attendus dans chaque heure de la semaine (un tableau de 7 lignes et 24 colonnes), la part attendue des écarts que MIN et MAX coupent et, avec une fin, les horodatages attendus jusqu&apos;à celle-ci. Pas dans un fuseau horaire&#xa0;: le rapport décrit une semaine régulière, ce que ne sont pas les semaines d&apos;un changement d&apos;heure.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Print the stamps as text (the lines, the default), csv (RFC 4180 records with a header row, each ending with CR LF) or jsonl (JSON Lines: one object a line). A record&apos;s columns are seq (1, 2, ... in output order), stream (with --streams), stamp (the stamp as the line&apos;s format renders it), epoch_ms (the instant&apos;s milliseconds since 1970-01-01 00:00 UTC; without a zone the stamps carry none, so the clock reading counts as UTC) and line (with --stamp, the line without its ending); --columns picks them. CSV carries a line&apos;s bytes as they stand; JSON cannot hold bytes that are not UTF-8, so each invalid sequence becomes U+FFFD, and a line on standard error tells how many lines had one.</source>
        <translation>Afficher les horodatages en text (les lignes, par défaut), csv (des enregistrements RFC 4180 avec une ligne d&apos;en-tête, chacun se terminant par CR LF) ou jsonl (JSON Lines&#xa0;: un objet par ligne). Les colonnes d&apos;un enregistrement sont seq (1, 2, ... dans l&apos;ordre de sortie), stream (avec --streams), stamp (l&apos;horodatage tel que le format de la ligne le rend), epoch_ms (les millisecondes de l&apos;instant depuis le 1970-01-01 00:00 UTC&#xa0;; sans fuseau, les horodatages n&apos;en ont pas, la lecture de l&apos;horloge compte donc comme UTC) et line (avec --stamp, la ligne sans sa fin de ligne)&#xa0;; --columns les choisit. CSV transporte les octets d&apos;une ligne tels quels&#xa0;; JSON ne peut pas contenir d&apos;octets qui ne sont pas de l&apos;UTF-8, si bien que chaque séquence invalide devient U+FFFD, et une ligne sur la sortie d&apos;erreur standard indique combien de lignes en avaient une.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Make N independent streams of stamps, numbered 0 to N-1 (at most %1), each from the same settings and options and each of --count stamps, merged in the order of their instants (equal ones in the order of their streams). Stream k&apos;s stamps depend on the seed and k alone: its generator is seeded with the low 32 bits of SplitMix64&apos;s finaliser of seed * 2^32 + k. A text line starts with its stream&apos;s number and a blank.</source>
        <translation>Créer N flux indépendants d&apos;horodatages, numérotés de 0 à N-1 (au plus %1), chacun à partir de la même configuration et des mêmes options et chacun de --count horodatages, fusionnés dans l&apos;ordre de leurs instants (les instants égaux dans l&apos;ordre de leurs flux). Les horodatages du flux k ne dépendent que de la graine et de k&#xa0;: son générateur est initialisé avec les 32 bits de poids faible du finaliseur de SplitMix64 appliqué à seed * 2^32 + k. Une ligne de texte commence par le numéro de son flux et une espace.</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>List the names --zone takes, one a line, and end.</source>
        <translation>Afficher les noms que --zone accepte, un par ligne, et terminer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the stamps&apos; instants in UTC, while the window and the schedule are still judged on the zone&apos;s clock (office hours in Berlin, logged in UTC). It needs a zone, since without one the stamps have no instant.</source>
        <translation>Afficher les instants des horodatages en UTC, la plage et l&apos;horaire étant toujours jugés sur l&apos;horloge du fuseau (heures de bureau à Berlin, journalisées en UTC). Demande un fuseau, car sans fuseau les horodatages n&apos;ont pas d&apos;instant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shortest gap between two stamps, %1, at most the longest gap.</source>
        <translation>L&apos;écart le plus court entre deux horodatages, %1, au plus l&apos;écart le plus long.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The longest gap between two stamps, %1, at least the shortest gap. A gap is drawn in whole seconds from MIN*60 to MAX*60-1; when MIN equals MAX, every gap is MIN*60 seconds exactly.</source>
        <translation>L&apos;écart le plus long entre deux horodatages, %1, au moins l&apos;écart le plus court. Un écart est tiré en secondes entières de MIN*60 à MAX*60-1&#xa0;; quand MIN est égal à MAX, chaque écart vaut exactement MIN*60 secondes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply the daily window of valid hours from START:00:00 to END:00:00, whole hours from %1 to %2. After each gap a stamp outside the window is moved: when START comes before END, one before START to START of its day and one after END to START of the next day, each plus a fresh draw of 0 to (MAX-MIN)*60-1 seconds; when END comes before START (a window past midnight), one between END and START to START plus as much as it passed END. So a stamp stays outside when that draw or that overshoot is longer than the window, and a window whose START equals its END moves nothing. For working days, several ranges a day, closed dates and an end, see --days, --hours, --closed and --until: with a schedule the window only gives the working hours that --hours does not.</source>
        <translation>Appliquer la plage quotidienne des heures valides de START:00:00 à END:00:00, heures entières de %1 à %2. Après chaque écart, un horodatage hors de la plage est déplacé&#xa0;: quand START vient avant END, un horodatage avant START va à START de son jour et un horodatage après END à START du jour suivant, chacun plus un nouveau tirage de 0 à (MAX-MIN)*60-1 secondes&#xa0;; quand END vient avant START (une plage qui passe minuit), un horodatage entre END et START va à START plus autant qu&apos;il a dépassé END. Un horodatage reste donc hors de la plage quand ce tirage ou ce dépassement est plus long que la plage, et une plage dont START est égal à END ne déplace rien. Pour les jours ouvrés, plusieurs plages par jour, les dates de fermeture et une fin, voir --days, --hours, --closed et --until&#xa0;: avec un horaire, la plage ne donne que les heures de travail que --hours ne donne pas.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Let the stamps fall at any hour.</source>
        <translation>Laisser les horodatages tomber à n&apos;importe quelle heure.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make the stamps on these working weekdays only: mon-fri, sun-thu, ranges that wrap the week (fri-mon), lists (mon,wed,fri or mon-wed,fri), all, or seven 0/1 from Monday to Sunday (1111100); three-letter English names in any case. Default: the settings file&apos;s [Schedule] Days, else Monday to Friday.</source>
        <translation>Créer les horodatages uniquement ces jours ouvrés de la semaine&#xa0;: mon-fri, sun-thu, des plages qui font le tour de la semaine (fri-mon), des listes (mon,wed,fri ou mon-wed,fri), all, ou sept 0/1 du lundi au dimanche (1111100)&#xa0;; noms anglais de trois lettres, en majuscules ou minuscules. Par défaut&#xa0;: le [Schedule] Days du fichier de configuration, sinon du lundi au vendredi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The working hours, HH:MM-HH:MM from 00:00 to 24:00: ranges joined by commas for every working day (09:00-12:00,13:00-17:30), or groups DAYS RANGE[,RANGE...] joined by ; (mon-thu 09:00-17:00; fri 09:00-13:00), a weekday that no group names having no hours. A range whose end is not after its start runs past midnight (22:00-06:00) and belongs to the day it starts on; the ranges of a day may not overlap, nor may a range past midnight overlap the next day&apos;s. Default: the settings file&apos;s [Schedule] Hours, else the window of valid hours (START:00-END:00, or the whole day with --no-window).</source>
        <translation>Les heures de travail, HH:MM-HH:MM de 00:00 à 24:00&#xa0;: des plages séparées par des virgules pour chaque jour ouvré (09:00-12:00,13:00-17:30), ou des groupes DAYS RANGE[,RANGE...] séparés par «&#xa0;;&#xa0;» (mon-thu 09:00-17:00; fri 09:00-13:00), un jour de la semaine qu&apos;aucun groupe ne nomme n&apos;ayant pas d&apos;heures. Une plage dont la fin n&apos;est pas après son début passe minuit (22:00-06:00) et appartient au jour où elle commence&#xa0;; les plages d&apos;un jour ne peuvent pas se chevaucher, et une plage qui passe minuit ne peut pas chevaucher celles du jour suivant. Par défaut&#xa0;: le [Schedule] Hours du fichier de configuration, sinon la plage des heures valides (START:00-END:00, ou toute la journée avec --no-window).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No stamps on these dates: yyyy-mm-dd and yyyy-mm-dd..yyyy-mm-dd (both included) joined by commas, or @FILE: a text file with one date or range a line (# comments and blank lines allowed), or an iCalendar file (one that starts with BEGIN:VCALENDAR) whose events close the dates they cover, recurrences included up to the end (--until) or ten years after the start. A closed date closes the hours that start on it. May be given more than once; the dates of all of them take the place of the settings file&apos;s [Schedule] Closed and ClosedFile.</source>
        <translation>Aucun horodatage à ces dates&#xa0;: yyyy-mm-dd et yyyy-mm-dd..yyyy-mm-dd (bornes incluses) séparées par des virgules, ou @FILE&#xa0;: un fichier texte avec une date ou une plage par ligne (commentaires # et lignes vides permis), ou un fichier iCalendar (qui commence par BEGIN:VCALENDAR) dont les événements ferment les dates qu&apos;ils couvrent, récurrences comprises jusqu&apos;à la fin (--until) ou dix ans après le début. Une date de fermeture ferme les heures qui commencent ce jour-là. Peut être donnée plusieurs fois&#xa0;; les dates de toutes ces options remplacent les [Schedule] Closed et ClosedFile du fichier de configuration.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stamp at or after DATE (yyyy-mm-dd, its midnight) or the stamp, in the forms --start takes, which must come after the start. A run that reaches it stops there and tells on standard error how many stamps it made (exit status 0). Default: the settings file&apos;s [Schedule] Until, else no end.</source>
        <translation>Aucun horodatage à partir de DATE (yyyy-mm-dd, son minuit) ou de l&apos;horodatage, sous les formes que --start accepte, qui doit venir après le début. Une exécution qui l&apos;atteint s&apos;y arrête et indique sur la sortie d&apos;erreur standard combien d&apos;horodatages elle a créés (code de sortie 0). Par défaut&#xa0;: le [Schedule] Until du fichier de configuration, sinon aucune fin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spread the N stamps over the working time from the start to the end (--until, or the settings file&apos;s [Schedule] Until): the stamps and the end cut it into N+1 gaps, each from MIN to MAX minutes of working time in whole seconds. When they cannot fit, no stamp is made and the message says what would fit (exit status 2).</source>
        <translation>Répartir les N horodatages sur le temps de travail du début à la fin (--until, ou le [Schedule] Until du fichier de configuration)&#xa0;: les horodatages et la fin le découpent en N+1 écarts, chacun de MIN à MAX minutes de temps de travail en secondes entières. Quand ils ne tiennent pas, aucun horodatage n&apos;est créé et le message dit ce qui tiendrait (code de sortie 2).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rates by hour of the week, from 0.01 to 100 (1 where nothing is said), for exponential gaps: groups DAYS HH:MM-HH:MM xRATE[, ...] joined by ;, or DAYS xRATE for whole days, which ranges given beside it override. The gap after a stamp is the first arrival of a Poisson process whose intensity is the rate over the mean gap, conditioned on MIN and MAX; with a schedule only working time counts. Default: the settings file&apos;s [Rhythm] Busy, else none.</source>
        <translation>Des taux par heure de la semaine, de 0.01 à 100 (1 là où rien n&apos;est dit), pour des écarts exponentiels&#xa0;: des groupes DAYS HH:MM-HH:MM xRATE[, ...] séparés par «&#xa0;;&#xa0;», ou DAYS xRATE pour des journées entières, que les plages données à côté remplacent. L&apos;écart après un horodatage est la première arrivée d&apos;un processus de Poisson dont l&apos;intensité est le taux divisé par l&apos;écart moyen, conditionnée par MIN et MAX&#xa0;; avec un horaire, seul le temps de travail compte. Par défaut&#xa0;: le [Rhythm] Busy du fichier de configuration, sinon aucun.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Render the date through PATTERN, in the tokens of the format dialog: d dd (day), ddd dddd (weekday name), m mm mmm mmmm (month: m is the month, n the minute), yy yyyy (year), / for the locale&apos;s date separator, &quot;text&quot; as it stands. For the conversions of date +FORMAT (%d, %m, %Y) use --strftime.</source>
        <translation>Rendre la date selon PATTERN, avec les jetons de la boîte de dialogue de format&#xa0;: d dd (jour), ddd dddd (nom du jour de la semaine), m mm mmm mmmm (mois&#xa0;: m est le mois, n la minute), yy yyyy (année), / pour le séparateur de date des paramètres régionaux, &quot;text&quot; tel quel. Pour les conversions de date +FORMAT (%d, %m, %Y), utiliser --strftime.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the date pattern</source>
        <translation>le motif de date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Render the time through PATTERN, in the tokens of the format dialog: h hh (hour), n nn (minute: n is the minute, m the month, so hh:mm:ss shows the month where the minutes were meant), s ss (second), ampm, : for the locale&apos;s time separator, &quot;text&quot; as it stands. For the conversions of date +FORMAT (%H:%M:%S) use --strftime.</source>
        <translation>Rendre l&apos;heure selon PATTERN, avec les jetons de la boîte de dialogue de format&#xa0;: h hh (heure), n nn (minute&#xa0;: n est la minute, m le mois, si bien que hh:mm:ss affiche le mois là où les minutes étaient voulues), s ss (seconde), ampm, : pour le séparateur d&apos;heure des paramètres régionaux, &quot;text&quot; tel quel. Pour les conversions de date +FORMAT (%H:%M:%S), utiliser --strftime.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the time pattern</source>
        <translation>le motif d&apos;heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text in front of the first element, blanks included.</source>
        <translation>Le texte devant le premier élément, espaces comprises.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>the text</source>
        <translation>le texte</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The text between the two elements.</source>
        <translation>Le texte entre les deux éléments.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text after the last element.</source>
        <translation>Le texte après le dernier élément.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first element of the line: %1, in any case.</source>
        <translation>Le premier élément de la ligne&#xa0;: %1, en majuscules ou minuscules.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The last element of the line: %1, in any case.</source>
        <translation>Le dernier élément de la ligne&#xa0;: %1, en majuscules ou minuscules.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ISO 8601 lines such as 2050-01-01T00:52:22: the date, T, the time, no other text. The pattern, text and element options apply on top of it. With a zone, RFC 3339 lines with the offset: 2050-03-27T03:30:00+02:00, UTC&apos;s written +00:00 (as date --rfc-3339 writes it), so every line has the same shape; then only --in-front and --after apply on top.</source>
        <translation>Des lignes ISO 8601 comme 2050-01-01T00:52:22&#xa0;: la date, T, l&apos;heure, sans autre texte. Les options de motif, de texte et d&apos;élément s&apos;appliquent par-dessus. Avec un fuseau, des lignes RFC 3339 avec le décalage&#xa0;: 2050-03-27T03:30:00+02:00, UTC s&apos;écrivant +00:00 (comme l&apos;écrit date --rfc-3339), si bien que chaque ligne a la même forme&#xa0;; seules --in-front et --after s&apos;appliquent alors par-dessus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make the whole line from FORMAT, as date +FORMAT takes it: %1, each after any of the flags - (no fill), _ (blanks), 0 (zeros) and ^ (capitals). Names and AM/PM follow the locale as the patterns&apos; do (English in the C locale), and %c %x %X %r are the C locale&apos;s forms with them. %N is the fraction of the second as GNU date writes it (the stamps are whole seconds). With a zone (--zone), %z %:z %Z show its offset and abbreviation and %s counts the instant&apos;s epoch seconds; without one %z %:z %Z are refused and %s counts the stamp as a time in UTC. Another conversion is refused. It takes the place of the patterns, texts and elements, and goes with none of their options nor --iso.</source>
        <translation>Composer toute la ligne à partir de FORMAT, comme date +FORMAT l&apos;accepte&#xa0;: %1, chacune après l&apos;un des indicateurs - (sans remplissage), _ (espaces), 0 (zéros) et ^ (majuscules). Les noms et AM/PM suivent les paramètres régionaux comme ceux des motifs (en anglais dans la locale C), et %c %x %X %r sont les formes de la locale C avec eux. %N est la fraction de seconde telle que GNU date l&apos;écrit (les horodatages sont en secondes entières). Avec un fuseau (--zone), %z %:z %Z affichent son décalage et son abréviation et %s compte les secondes epoch de l&apos;instant&#xa0;; sans fuseau, %z %:z %Z sont refusés et %s compte l&apos;horodatage comme une heure en UTC. Toute autre conversion est refusée. Cette option remplace les motifs, textes et éléments, et ne va avec aucune de leurs options ni avec --iso.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The columns of --output csv or jsonl, in this order: names joined by commas from %1. Default: all of those the run has, in that order.</source>
        <translation>Les colonnes de --output csv ou jsonl, dans cet ordre&#xa0;: des noms séparés par des virgules parmi %1. Par défaut&#xa0;: toutes celles que l&apos;exécution a, dans cet ordre.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>With --streams, print stream K alone, or the streams A to B: exactly their rows of the whole run, so that runs of ranges merged by time (ties by stream) make the whole run.</source>
        <translation>Avec --streams, afficher le flux K seul, ou les flux A à B&#xa0;: exactement leurs lignes de l&apos;exécution entière, si bien que des exécutions de plages fusionnées par date (égalités départagées par flux) redonnent l&apos;exécution entière.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End each line with CR LF instead of LF.</source>
        <translation>Terminer chaque ligne par CR LF au lieu de LF.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tell on standard error which settings file and seed the run used, and its last stamp, so that the list can be made again or continued.</source>
        <translation>Indiquer sur la sortie d&apos;erreur standard le fichier de configuration et la graine utilisés, ainsi que le dernier horodatage, pour pouvoir refaire ou poursuivre la liste.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>print random date-time stamps in increasing order</source>
        <translation>afficher des horodatages aléatoires en ordre croissant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print random date-time stamps in increasing order, one line each, made as Horalog&apos;s window makes them: the same generator, window of valid hours, patterns and texts, from the same settings file (%1 unless --settings names another) and the same locale. Options change single inputs of the file.</source>
        <translation>Afficher des horodatages aléatoires en ordre croissant, un par ligne, créés comme la fenêtre de Horalog les crée&#xa0;: le même générateur, la même plage des heures valides, les mêmes motifs et textes, à partir du même fichier de configuration (%1 sauf si --settings en nomme un autre) et des mêmes paramètres régionaux. Les options changent des valeurs isolées du fichier.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With a schedule (--days, --hours, --closed, --until, --spread, or [Schedule] Enabled=1 in the file), each gap is counted in working time: the hours of the working days that are not closed. The time outside them does not count, so every stamp lies in working time and a gap that reaches the end of a range goes on at the start of the next. A start outside working time starts counting at the next range.</source>
        <translation>Avec un horaire (--days, --hours, --closed, --until, --spread, ou [Schedule] Enabled=1 dans le fichier), chaque écart est compté en temps de travail&#xa0;: les heures des jours ouvrés qui ne sont pas fermés. Le temps en dehors ne compte pas, si bien que chaque horodatage tombe dans le temps de travail et qu&apos;un écart qui atteint la fin d&apos;une plage continue au début de la suivante. Un début hors du temps de travail commence à compter à la plage suivante.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exit status</source>
        <translation>Code de sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 when every stamp was printed (also when the reader of a pipe stops early, and when a schedule&apos;s end stopped the run, which a line on standard error tells with how many stamps were made), 1 when the stamps would pass 31 December 9999 or closed dates leave no working time before it (the lines before are printed), the output cannot be written (a file then holds whole lines) or the lines to stamp stop being readable, 2 for a fault in the options, a settings file that cannot be read (or a key of its [Schedule] section), a file to stamp that cannot be read, or stamps that cannot be spread as asked (one line on standard error, nothing on standard output).</source>
        <translation>0 quand chaque horodatage a été affiché (aussi quand le lecteur d&apos;un tube s&apos;arrête tôt, et quand la fin d&apos;un horaire a arrêté l&apos;exécution, ce qu&apos;une ligne sur la sortie d&apos;erreur standard indique avec le nombre d&apos;horodatages créés), 1 quand les horodatages dépasseraient le 31 décembre 9999 ou que les dates de fermeture ne laissent aucun temps de travail avant cette date (les lignes précédentes sont affichées), que la sortie ne peut pas être écrite (un fichier contient alors des lignes entières) ou que les lignes à horodater cessent d&apos;être lisibles, 2 pour une erreur dans les options, un fichier de configuration illisible (ou une clé de sa section [Schedule]), un fichier à horodater illisible, ou des horodatages qui ne peuvent pas être répartis comme demandé (une ligne sur la sortie d&apos;erreur standard, rien sur la sortie standard).</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>--stamp makes one stamp for each line it reads, so --count would change nothing; give one of the two</source>
        <translation>--stamp crée un horodatage pour chaque ligne qu&apos;il lit, --count ne changerait donc rien&#xa0;; donnez l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--stamp keeps the ending of each line it reads, so --crlf would change nothing; give one of the two</source>
        <translation>--stamp garde la fin de chaque ligne qu&apos;il lit, --crlf ne changerait donc rien&#xa0;; donnez l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--separator goes between a stamp and the line it stamps, so it needs --stamp</source>
        <translation>--separator va entre un horodatage et la ligne qu&apos;il horodate, il demande donc --stamp</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--strftime makes the whole line, so %1 would change nothing; give one of the two</source>
        <translation>--strftime compose toute la ligne, %1 ne changerait donc rien&#xa0;; donnez l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--hours gives the working hours, so %1 would change nothing; give one of the two</source>
        <translation>--hours donne les heures de travail, %1 ne changerait donc rien&#xa0;; donnez l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <location filename="../src/cli/CliOpen.cpp" line="+30"/>
        <location line="+16"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPlan.cpp" line="+29"/>
        <source>the settings file</source>
        <translation>le fichier de configuration</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the minimum gap, %1 minutes from %2, is above the maximum gap, %3 minutes from %4; give a minimum at most the maximum (as in --min 30 --max 120)</source>
        <translation>l&apos;écart minimal, %1 minutes d&apos;après %2, dépasse l&apos;écart maximal, %3 minutes d&apos;après %4&#xa0;; donnez un minimum inférieur ou égal au maximum (comme dans --min 30 --max 120)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1: %2; give a name that horalog-cli --zones lists, or leave it empty for none</source>
        <translation>%1&#xa0;: %2&#xa0;; donnez un nom que horalog-cli --zones affiche, ou laissez vide pour aucun</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--utc shows the instants of the stamps in UTC, and without a zone they have none; give --zone too (as in --zone Europe/Berlin --utc)</source>
        <translation>--utc affiche les instants des horodatages en UTC, et sans fuseau ils n&apos;en ont pas&#xa0;; donnez aussi --zone (comme dans --zone Europe/Berlin --utc)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--strftime: %1; give --zone (as in --zone Europe/Berlin), or [Settings] TimeZone in the settings file</source>
        <translation>--strftime&#xa0;: %1&#xa0;; donnez --zone (comme dans --zone Europe/Berlin), ou [Settings] TimeZone dans le fichier de configuration</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--iso with a zone writes the RFC 3339 stamp whole, so %1 would change it; give --strftime instead (as in --strftime &apos;%Y-%m-%dT%H:%M:%S%:z&apos;)</source>
        <translation>--iso avec un fuseau écrit l&apos;horodatage RFC 3339 en entier, %1 le modifierait donc&#xa0;; donnez plutôt --strftime (comme dans --strftime &apos;%Y-%m-%dT%H:%M:%S%:z&apos;)</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>--spread: the stamps are spread up to an end; give --until too (as in --spread --until 2050-04-01 -n 60)</source>
        <translation>--spread&#xa0;: les horodatages sont répartis jusqu&apos;à une fin&#xa0;; donnez aussi --until (comme dans --spread --until 2050-04-01 -n 60)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2 is not after the start, %3; give an end after it</source>
        <translation>%1&#xa0;: %2 n&apos;est pas après le début, %3&#xa0;; donnez une fin après celui-ci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 would change nothing: the working hours come from [%2] Hours in %3; give them with --hours instead</source>
        <translation>%1 ne changerait rien&#xa0;: les heures de travail viennent de [%2] Hours dans %3&#xa0;; donnez-les plutôt avec --hours</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1; give working days with hours that are not all closed (--days, --hours, --closed)</source>
        <translation>%1&#xa0;; donnez des jours ouvrés avec des heures qui ne sont pas toutes fermées (--days, --hours, --closed)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(as in --gaps exponential:60 --busy &apos;%1&apos;)</source>
        <translation>(comme dans --gaps exponential:60 --busy &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--busy: %1 %2</source>
        <translation>--busy&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--busy: %1; give --gaps exponential[:MEAN] too %2</source>
        <translation>--busy&#xa0;: %1&#xa0;; donnez aussi --gaps exponential[:MEAN] %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--gaps: %1, and [%2] Busy in %3 gives rates; give --gaps exponential[:MEAN]</source>
        <translation>--gaps&#xa0;: %1, et [%2] Busy dans %3 donne des taux&#xa0;; donnez --gaps exponential[:MEAN]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--spread: %1</source>
        <translation>--spread&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--settings: cannot read %1 (%2); give a settings file that can be read</source>
        <translation>--settings&#xa0;: impossible de lire %1 (%2)&#xa0;; donnez un fichier de configuration lisible</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2; starting from %3 instead</source>
        <translation>%1&#xa0;: %2&#xa0;; départ à partir de %3 à la place</translation>
    </message>
    <message>
        <location filename="../src/cli/CliReport.cpp" line="+37"/>
        <location line="+33"/>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>--explain reports the steady week of a run on a clock that does not change, and in a time zone the weeks of a change of the clocks differ from it; give --explain without --zone (and without [Settings] TimeZone in %1)</source>
        <translation>--explain décrit la semaine régulière d&apos;une exécution sur une horloge qui ne change pas, et dans un fuseau horaire les semaines d&apos;un changement d&apos;heure en diffèrent&#xa0;; donnez --explain sans --zone (et sans [Settings] TimeZone dans %1)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliOpen.cpp" line="+75"/>
        <source>--stamp: cannot read %1 (%2); give a text file that can be read, or - for standard input</source>
        <translation>--stamp&#xa0;: impossible de lire %1 (%2)&#xa0;; donnez un fichier texte lisible, ou - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--stamp: cannot count the lines of %1 for --spread (%2)</source>
        <translation>--stamp&#xa0;: impossible de compter les lignes de %1 pour --spread (%2)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliRun.cpp" line="+52"/>
        <source>settings from %1</source>
        <translation>configuration lue dans %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no settings file at %1: the designed settings</source>
        <translation>aucun fichier de configuration dans %1&#xa0;: la configuration d&apos;origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seed %1 (make the same lines again with --seed %1)</source>
        <translation>graine %1 (refaites les mêmes lignes avec --seed %1)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliReport.cpp" line="+32"/>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of the lines held bytes that are not UTF-8, which JSON cannot carry: each such sequence is U+FFFD in their line</source>
        <translation>%1 des lignes contenaient des octets qui ne sont pas de l&apos;UTF-8, que JSON ne peut pas transporter&#xa0;: chacune de ces séquences est U+FFFD dans sa ligne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 lines stamped: the schedule ends at %2, and the lines after them are left out</source>
        <translation>%1 lignes horodatées&#xa0;: l&apos;horaire se termine à %2, et les lignes suivantes sont omises</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 stamps made, fewer than %2 a stream for some streams: the schedule ends at %3</source>
        <translation>%1 horodatages créés, moins de %2 par flux pour certains flux&#xa0;: l&apos;horaire se termine à %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 stamps made: the schedule ends at %3</source>
        <translation>%1 horodatages sur %2 créés&#xa0;: l&apos;horaire se termine à %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the last stamp is %1 (continue after it with --start %1)</source>
        <translation>le dernier horodatage est %1 (continuez après lui avec --start %1)</translation>
    </message>
</context>
</TS>
