<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/gui/Application.cpp" line="+101"/>
        <source>Not enough memory to complete the command</source>
        <translation>コマンドを完了するのに十分なメモリがありません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>ClosedDates</name>
    <message>
        <location filename="../src/ical/ICalendar.cpp" line="+91"/>
        <source>an event has no start date (DTSTART) within years 1 to 9999</source>
        <translation>開始日 (DTSTART) が 1 年から 9999 年の範囲にないイベントがあります</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>its events make more than %1 closed dates up to %2</source>
        <translation>イベントから作られる休業日が %2 までに %1 日を超えます</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an event repeats more often than daily, or by a rule that cannot be read; closed dates take daily, weekly, monthly and yearly rules</source>
        <translation>毎日より頻繁に、または読み取れない規則で繰り返すイベントがあります。休業日に使える繰り返し規則は毎日・毎週・毎月・毎年です</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an event repeats by a rule that cannot be followed</source>
        <translation>たどることのできない規則で繰り返すイベントがあります</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its repeating events would be followed over more than %1 days up to %2; give them an end (UNTIL or COUNT)</source>
        <translation>繰り返しイベントを %2 まで %1 日を超えてたどることになります。イベントに終わり (UNTIL または COUNT) を指定してください</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its repeating events take more than %1 seconds to follow; give them an end (UNTIL or COUNT), or rules that days match</source>
        <translation>繰り返しイベントをたどるのに %1 秒を超えます。イベントに終わり (UNTIL または COUNT) を指定するか、日に一致する規則にしてください</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>it is not an iCalendar file that can be read</source>
        <translation>読み取れる iCalendar ファイルではありません</translation>
    </message>
    <message>
        <location filename="../src/ical/CalendarModuleLoader.cpp" line="+59"/>
        <source>iCalendar files cannot be read: the program&apos;s calendar module &apos;%1&apos; is missing or cannot be loaded (reinstall the program); files of dates as text can still be read</source>
        <translation>iCalendar ファイルを読めません: プログラムのカレンダーモジュール &apos;%1&apos; が見つからないか読み込めません（プログラムを再インストールしてください）。テキスト形式の日付ファイルは引き続き読めます</translation>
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
        <translation>$XDG_CONFIG_HOME/horalog の horalog.INI (XDG_CONFIG_HOME が未設定のときは ~/.config/horalog)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>horalog.INI beside the program</source>
        <translation>プログラムと同じ場所にある horalog.INI</translation>
    </message>
    <message>
        <location filename="../src/engine/io/WholeFile.cpp" line="+95"/>
        <source>there is no such file</source>
        <translation>そのようなファイルはありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it holds more than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it cannot be opened</source>
        <translation>開けません</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <location filename="../src/engine/format/DateFormatter.cpp" line="+226"/>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; は有効な日時ではありません</translation>
    </message>
    <message>
        <location filename="../src/engine/format/DateParser.cpp" line="+75"/>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; は有効な日付ではありません</translation>
    </message>
    <message>
        <location filename="../src/engine/format/ElementNames.cpp" line="+18"/>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <location filename="../src/engine/format/IsoStamp.cpp" line="+20"/>
        <source>yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss</source>
        <translation>yyyy-mm-dd、 yyyy-mm-ddThh:mm または yyyy-mm-ddThh:mm:ss</translation>
    </message>
    <message>
        <location filename="../src/engine/format/StrftimeFormat.cpp" line="+14"/>
        <source>%Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N %9N %p %P %a %A %b %B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%, %E and %O before the letters glibc takes them with</source>
        <translation>%Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N %9N %p %P %a %A %b %B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%、 および glibc が受け付ける文字の前の %E と %O</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%z, %:z and %Z show the zone of a stamp, and these stamps carry no zone</source>
        <translation>%z、%:z、%Z はタイムスタンプのタイムゾーンを表しますが、これらのタイムスタンプにはタイムゾーンがありません</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+26"/>
        <source>the format ends in &apos;%1&apos;; write %% for a percent sign</source>
        <translation>書式が &apos;%1&apos; で終わっています。パーセント記号は %% と書いてください</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+103"/>
        <source>&apos;%1&apos; is not a conversion; give %2</source>
        <translation>&apos;%1&apos; は変換指定ではありません。%2 を指定してください</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/rtf/RtfReader.cpp" line="+151"/>
        <source>Failed to Load Stream</source>
        <translation>ストリームを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+511"/>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../src/engine/program/Options.cpp" line="+16"/>
        <source>(see %1 --help)</source>
        <translation>(%1 --help を参照)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown option &apos;%1&apos; %2</source>
        <translation>不明なオプション &apos;%1&apos; %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument &apos;%1&apos;; every input is given by an option %2</source>
        <translation>予期しない引数 &apos;%1&apos;。入力はすべてオプションで指定します %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>option &apos;--%1&apos; is ambiguous; it could be %2 or %3 %4</source>
        <translation>オプション &apos;--%1&apos; は曖昧です。%2 または %3 の可能性があります %4</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 needs a value %2, as in %3</source>
        <translation>%1 には値 %2 が必要です (例: %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (as in %3)</source>
        <translation>%1: %2 (例: %3)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 takes no value; write it alone, as in %2</source>
        <translation>%1 は値を取りません。%2 のように単独で指定してください</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown option &apos;%1&apos; in &apos;%2&apos; %3</source>
        <translation>&apos;%2&apos; に不明なオプション &apos;%1&apos; があります %3</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>使い方: %1 [オプション]...
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
Every option in full, with an example: man %1
</source>
        <translation>
全オプションの詳しい説明と例: man %1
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
ライセンス Apache-2.0: %4 &lt;%5&gt;。
これはフリーソフトウェアです: 自由に変更および再配布できます。
法律で認められる範囲で、一切の保証はありません。
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Print this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Print the version and exit.</source>
        <translation>バージョン情報を表示して終了します。</translation>
    </message>
    <message>
        <location filename="../src/engine/program/WholeNumber.cpp" line="+47"/>
        <source>%1 from 0 up</source>
        <translation>0 以上の%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 from 0 to %2</source>
        <translation>0 から %2 までの%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is below 0; give %2</source>
        <translation>%1 は 0 未満です。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is more than %2; give %3</source>
        <translation>%1 は %2 を超えています。%3 を指定してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is out of range; give %2</source>
        <translation>%1 は範囲外です。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not a whole number; give %2</source>
        <translation>&apos;%1&apos; は整数ではありません。%2 を指定してください</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../src/engine/data/Records.cpp" line="+99"/>
        <source>text, csv or jsonl</source>
        <translation>text、csv または jsonl</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>give column names joined by commas, each once: %1</source>
        <translation>列名をカンマで区切り、それぞれ 1 回ずつ指定してください: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; is not a column; %2</source>
        <translation>&apos;%1&apos; は列ではありません。%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the column %1 is named twice; %2</source>
        <translation>列 %1 が 2 回指定されています。%2</translation>
    </message>
    <message>
        <location filename="../src/engine/data/Streams.cpp" line="+13"/>
        <source>give a stream K or a range A..B of the streams 0 to %1</source>
        <translation>0 から %1 までのストリームのうち、ストリーム K または範囲 A..B を指定してください</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a stream nor a range of streams; %2</source>
        <translation>&apos;%1&apos; はストリームでもストリームの範囲でもありません。%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is out of range; %2</source>
        <translation>%1 は範囲外です。%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ends before it starts; %2</source>
        <translation>%1 は開始より前に終わっています。%2</translation>
    </message>
</context>
<context>
    <name>Rhythm</name>
    <message>
        <location filename="../src/engine/run/Rhythm.cpp" line="+47"/>
        <source>groups DAYS HH:MM-HH:MM xRATE[, ...] or DAYS xRATE joined by ;, rates from 0.01 to 100</source>
        <translation>; で区切ったグループ DAYS HH:MM-HH:MM xRATE[, ...] または DAYS xRATE (頻度は 0.01 から 100)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>uniform, exponential, exponential:MEAN or lognormal:MEDIAN:SIGMA, in minutes (exponential:45, lognormal:30:0.8)</source>
        <translation>uniform、exponential、exponential:MEAN または lognormal:MEDIAN:SIGMA (分単位、例: exponential:45、lognormal:30:0.8)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a distribution of gaps; give %2</source>
        <translation>%1 は間隔の分布ではありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the mean gap must be above 0 and at most %2 minutes</source>
        <translation>%1: 平均間隔は 0 より大きく %2 分以下にしてください</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the median gap must be above 0 and at most %2 minutes</source>
        <translation>%1: 間隔の中央値は 0 より大きく %2 分以下にしてください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: sigma must be above 0 and at most %2</source>
        <translation>%1: sigma は 0 より大きく %2 以下にしてください</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>no rates given; give %1</source>
        <translation>頻度が指定されていません。%1 を指定してください</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>an empty group of rates; give %1</source>
        <translation>頻度のグループが空です。%1 を指定してください</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 names no weekday; give each group of rates its weekdays</source>
        <translation>%1 に曜日がありません。頻度の各グループに曜日を指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 gives no rate; give %2</source>
        <translation>%1 に頻度がありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is named in two groups; give each weekday&apos;s rates in one group (mon-thu 09:00-12:00 x3; fri x0.5)</source>
        <translation>%1 が 2 つのグループに指定されています。各曜日の頻度は 1 つのグループで指定してください (mon-thu 09:00-12:00 x3; fri x0.5)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>%1 is not a range of hours with a rate; give %2</source>
        <translation>%1 は頻度付きの時間の範囲ではありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1: a rate is from 0.01 to 100</source>
        <translation>%1: 頻度は 0.01 から 100 までです</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 gives the whole day two rates; give one</source>
        <translation>%1 は終日に 2 つの頻度を指定しています。1 つにしてください</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 on %2 overlaps another range of rates; give ranges that do not overlap</source>
        <translation>%2 の %1 が頻度の別の範囲と重なっています。重ならない範囲を指定してください</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>rates by hour of the week make a Poisson process busier or quieter, so they combine with exponential gaps only, not with %1</source>
        <translation>曜日・時間ごとの頻度はポアソン過程を増減させるものなので、指数分布の間隔 (exponential) とだけ組み合わせられます。%1 とは組み合わせられません</translation>
    </message>
    <message>
        <location line="+364"/>
        <source>spreading the stamps up to an end fixes the sum of their gaps, which the draws of a rhythm cannot keep; give the rhythm (gaps other than uniform, rates) or the spread, not both</source>
        <translation>タイムスタンプを終了日時まで均等配置すると間隔の合計が固定されますが、リズムによる抽選ではそれを保てません。リズム (uniform 以外の間隔、頻度) と均等配置のどちらか一方を指定してください</translation>
    </message>
    <message>
        <location filename="../src/engine/run/RhythmReport.cpp" line="+265"/>
        <source>the schedule&apos;s hours</source>
        <translation>スケジュールの稼働時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the window of valid hours, %1:00-%2:00 every day</source>
        <translation>有効時間帯 (毎日 %1:00-%2:00)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the whole week</source>
        <translation>1 週間すべて</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Working time: %1 a week (%2)</source>
        <translation>稼働時間: 週 %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gaps: %1, from %2 to %3 minutes</source>
        <translation>間隔: %1、%2 分から %3 分</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (mean %1 minutes)</source>
        <translation> (平均 %1 分)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; rates: %1</source>
        <translation>、頻度: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every gap is 0 minutes: the stamps never move on.</source>
        <translation>すべての間隔が 0 分です: タイムスタンプは進みません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expected stamps a week: %1, by hour of the week:</source>
        <translation>1 週間に見込まれるタイムスタンプ数: %1 (曜日・時間ごと):</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Share of gaps the bounds cut: %1%</source>
        <translation>上下限で切られる間隔の割合: %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expected stamps up to the end (%1): about %2; the run asks for %3</source>
        <translation>終了日時 (%1) までに見込まれるタイムスタンプ数: 約 %2 (実行で求める数: %3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(tallied over a run of %1 stamps from seed %2)</source>
        <translation>(シード %2 からの %1 個のタイムスタンプの実行で集計)</translation>
    </message>
    <message>
        <location filename="../src/engine/run/RhythmSettings.cpp" line="+40"/>
        <source>%1; give Gaps=exponential too</source>
        <translation>%1。Gaps=exponential も指定してください</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the rates take more than %1 characters; give fewer ranges</source>
        <translation>頻度が %1 文字を超えています。範囲を減らしてください</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <location filename="../src/engine/schedule/Spread.cpp" line="+119"/>
        <source>the stamps are spread up to an end; give an end too</source>
        <translation>タイムスタンプは終了日時まで均等配置されます。終了日時も指定してください</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/Schedule.cpp" line="+25"/>
        <source>mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, or seven 0/1 from Monday to Sunday (1111100)</source>
        <translation>mon-fri、sun-thu、fri-mon、mon,wed,fri、mon-wed,fri、all、または月曜から日曜までの 7 個の 0/1 (1111100)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HH:MM-HH:MM[,HH:MM-HH:MM...] from 00:00 to 24:00 for every working day (09:00-12:00,13:00-17:30), or groups DAYS HH:MM-HH:MM[,...] joined by ; (mon-thu 09:00-17:00; fri 09:00-13:00)</source>
        <translation>すべての稼働日に共通の HH:MM-HH:MM[,HH:MM-HH:MM...] (00:00 から 24:00、例: 09:00-12:00,13:00-17:30)、または ; で区切ったグループ DAYS HH:MM-HH:MM[,...] (mon-thu 09:00-17:00; fri 09:00-13:00)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>yyyy-mm-dd or yyyy-mm-dd..yyyy-mm-dd joined by commas</source>
        <translation>yyyy-mm-dd または yyyy-mm-dd..yyyy-mm-dd をカンマで区切ったもの</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+209"/>
        <source>%1 is not a range of hours; give %2</source>
        <translation>%1 は時間の範囲ではありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="-207"/>
        <source>%1 starts at 24:00; a range starts from 00:00 to 23:59</source>
        <translation>%1 は 24:00 に始まっています。範囲の開始は 00:00 から 23:59 です</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 and %2 overlap on %3; give ranges that do not</source>
        <translation>%3 の %1 と %2 が重なっています。重ならない範囲を指定してください</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1&apos;s %2 runs into %3&apos;s %4; give ranges that do not overlap</source>
        <translation>%1 の %2 が %3 の %4 に重なっています。重ならない範囲を指定してください</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>%1 is not a set of weekdays; give %2</source>
        <translation>%1 は曜日の組ではありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is not a range of hours nor DAYS and ranges; give %2</source>
        <translation>%1 は時間の範囲でも DAYS と範囲の組でもありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 names no weekday; give each group of hours its weekdays</source>
        <translation>%1 に曜日がありません。稼働時間の各グループに曜日を指定してください</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is named in two groups; give each weekday&apos;s hours once</source>
        <translation>%1 が 2 つのグループに指定されています。各曜日の稼働時間は 1 回だけ指定してください</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>from-to as 09:00-17:00, several joined by commas (09:00-12:00,13:00-17:30)</source>
        <translation>09:00-17:00 のような開始-終了 (複数はカンマ区切り、例: 09:00-12:00,13:00-17:30)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 and %2 overlap; give ranges that do not</source>
        <translation>%1 と %2 が重なっています。重ならない範囲を指定してください</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 is not a date nor a range of dates; give %2</source>
        <translation>%1 は日付でも日付の範囲でもありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ends before it starts; give the earlier date first</source>
        <translation>%1 は開始より前に終わっています。早い日付を先に指定してください</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is not a date nor a stamp; give %2</source>
        <translation>%1 は日付でもタイムスタンプでもありません。%2 を指定してください</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/ScheduleReport.cpp" line="+22"/>
        <source>1 stamp</source>
        <translation>タイムスタンプ 1 個</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 stamps</source>
        <translation>タイムスタンプ %1 個</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 line</source>
        <translation>1 行</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>no working time</source>
        <translation>稼働時間なし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (the valid hours)</source>
        <translation>%1 (有効時間帯)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 closed date</source>
        <translation>休業日 1 日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 closed dates</source>
        <translation>休業日 %1 日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>closed dates from %1</source>
        <translation>%1 の休業日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until %1</source>
        <translation>%1 まで</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spread</source>
        <translation>均等配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule: %1</source>
        <translation>スケジュール: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: all of them before the end, whatever the gaps.</source>
        <translation>%1: 間隔にかかわらず、すべて終了日時より前に収まります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: a Generate stops at the end after at most %2.</source>
        <translation>%1: 生成は %2 以内で終了日時に達して止まります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: a Generate may reach the end before the last of them.</source>
        <translation>%1: 生成が最後のタイムスタンプより前に終了日時に達することがあります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No end: the stamps go on as far as they need.</source>
        <translation>終了日時なし: タイムスタンプは必要なだけ続きます。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last stamp</source>
        <translation>最後のタイムスタンプ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the start date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The end, %1, is not after %2: a Generate makes no stamp.</source>
        <translation>終了日時 %1 が %2 より後ではありません: 生成してもタイムスタンプは作られません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Working time from %1, to %2: %3.</source>
        <translation>%1 から %2 までの稼働時間: %3。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 spread up to the end fit.</source>
        <translation>%1 を終了日時まで均等配置できます。</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/ScheduleSettings.cpp" line="+56"/>
        <source>&apos;%1&apos; is not 0 or 1</source>
        <translation>&apos;%1&apos; は 0 でも 1 でもありません</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the stamps are spread up to an end; give Until too</source>
        <translation>タイムスタンプは終了日時まで均等配置されます。Until も指定してください</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the closed dates take more than %1 characters; keep them in a file named by ClosedFile</source>
        <translation>休業日が %1 文字を超えています。ClosedFile で指定するファイルに入れてください</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the hours take more than %1 characters; give fewer ranges</source>
        <translation>稼働時間が %1 文字を超えています。範囲を減らしてください</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/Spread.cpp" line="-77"/>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 min</source>
        <translation>0 分</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> or </source>
        <translation>、または</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, </source>
        <extracomment>Between the choices of the advice but the last two: &quot;A, B, or C&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, or </source>
        <extracomment>Before the last of three or more choices of the advice: &quot;A, B, or C&quot;.</extracomment>
        <translation>、または</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>give</source>
        <extracomment>The verb of the advice &quot;%1 at most %2&quot; and its kin: &quot;give&quot; for lines to stamp, &quot;make&quot; for stamps.</extracomment>
        <translation>する</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>make</source>
        <translation>する</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 %2</source>
        <translation>%2 に%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 at most %2</source>
        <translation>%2 以下に%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 at least %2</source>
        <translation>%2 以上に%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shorten the minimum gap</source>
        <translation>最小間隔を短くする</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end later</source>
        <translation>終了日時を遅くする</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lengthen the maximum gap</source>
        <translation>最大間隔を長くする</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>end earlier</source>
        <translation>終了日時を早くする</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to %2 minutes</source>
        <translation>%1 分から %2 分</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from %1 to %2</source>
        <translation>%1 から %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no working time</source>
        <translation>稼働時間なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there are %1</source>
        <translation>稼働時間 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 with gaps of %2 %3 %4 of working time; from %5 to %6 %7: %8</source>
        <extracomment>%1 the stamps or lines, %2 their gaps, %3 &quot;needs&quot; or &quot;need&quot;, %4 the working time, %5 %6 the start and the end, %7 how much working time there is, %8 the advice.</extracomment>
        <translation>%1 を %2 間隔で置くには稼働時間が %4 %3。%5～%6 は%7: %8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>needs</source>
        <translation>必要です</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>need</source>
        <translation>必要です</translation>
    </message>
    <message>
        <location filename="../src/engine/schedule/WorkingTime.cpp" line="+27"/>
        <source>the schedule has no working time: no working day has hours</source>
        <translation>スケジュールに稼働時間がありません: どの稼働日にも稼働時間がありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the schedule has no working time: the closed dates close every working day</source>
        <translation>スケジュールに稼働時間がありません: 休業日がすべての稼働日を閉じています</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>the working days after it are closed up to 31 December 9999, the last date Horalog can show</source>
        <translation>それ以降の稼働日は、Horalog が表示できる最後の日付である 9999 年 12 月 31 日まで休業日です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No working time is left after the start, %1: %2; start earlier or close fewer dates</source>
        <translation>開始日時 %1 より後に稼働時間が残っていません: %2。開始を早めるか、休業日を減らしてください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No working time is left after %1: %2; make fewer stamps or shorter gaps, close fewer dates, or give an end for the stamps to stop at</source>
        <translation>%1 より後に稼働時間が残っていません: %2。タイムスタンプを減らすか間隔を短くする、休業日を減らす、またはタイムスタンプが止まる終了日時を指定してください</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/engine/settings/ProfileStore.cpp" line="+19"/>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>Stamps</name>
    <message>
        <location filename="../src/engine/run/Generator.cpp" line="+15"/>
        <source>The stamps would pass 31 December 9999, the last date Horalog can show; pick an earlier start date or fewer stamps</source>
        <translation>タイムスタンプが、Horalog が表示できる最後の日付である 9999 年 12 月 31 日を超えてしまいます。より早い開始日を選ぶか、タイムスタンプを減らしてください</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/gui/uAbout.cpp" line="+32"/>
        <source>About this Horalog</source>
        <translation>Horalog について</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Horalog icon</source>
        <translation>Horalog のアイコン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kelvar &amp; Pellam&apos;s Horalog</source>
        <translation>Kelvar &amp; Pellam&apos;s Horalog</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by the Horalog developers</source>
        <translation>制作: Horalog 開発者</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Licensed under the %1</source>
        <translation>ライセンス: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions and suggestions: horalog@example.org</source>
        <translation>ご質問・ご提案: horalog@example.org</translation>
    </message>
</context>
<context>
    <name>TDlgFormatting</name>
    <message>
        <location filename="../src/gui/uDlgFormatting.cpp" line="+38"/>
        <source>Example:</source>
        <translation>例:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Slash &quot;/&quot;</source>
        <translation>スラッシュ &quot;/&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slash separator (08/09/57)</source>
        <translation>スラッシュ区切り (08/09/57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyphen &quot;-&quot;</source>
        <translation>ハイフン &quot;-&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyphen separator (08-09-57)</source>
        <translation>ハイフン区切り (08-09-57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period &quot;.&quot;</source>
        <translation>ピリオド &quot;.&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period separator (08.09.57)</source>
        <translation>ピリオド区切り (08.09.57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma &quot;,&quot;</source>
        <translation>カンマ &quot;,&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma and blank separator (08, 09, 57)</source>
        <translation>カンマと空白の区切り (08, 09, 57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space &quot; &quot;</source>
        <translation>スペース &quot; &quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank separator (08 09 57)</source>
        <translation>空白区切り (08 09 57)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TimeStamp Format Specification</source>
        <translation>タイムスタンプの書式設定</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Date Format</source>
        <translation>日付の書式(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Time Format</source>
        <translation>時刻の書式(&amp;T)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time &amp;Zone</source>
        <translation>タイムゾーン(&amp;Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Put It All Together</source>
        <translation>組み合わせ(&amp;P)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+121"/>
        <source>&amp;First</source>
        <translation>最初(&amp;F)</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>&amp;Separator</source>
        <translation>区切り(&amp;S)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+118"/>
        <source>&amp;Between</source>
        <translation>中間(&amp;B)</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>S&amp;eparator</source>
        <translation>区切り(&amp;E)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+115"/>
        <source>&amp;Last</source>
        <translation>最後(&amp;L)</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>&amp;Month</source>
        <translation>月(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+36"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>1 Digit</source>
        <translation>1桁</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>1 Digit Month (1, 2, 3, etc.)</source>
        <translation>1桁の月 (1, 2, 3 など)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+5"/>
        <location line="+30"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>2 Digit</source>
        <translation>2桁</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>2 Digit Month (01, 02, 03, etc.)</source>
        <translation>2桁の月 (01, 02, 03 など)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbrev.</source>
        <translation>省略形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviated Month (Jan, Feb, Mar, etc.)</source>
        <translation>省略形の月 (Jan, Feb, Mar など)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>Full</source>
        <translation>完全形</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Full Month (January, February, March, etc.)</source>
        <translation>完全形の月 (January, February, March など)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day &amp;Length</source>
        <translation>日の桁数(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Digit Day (1, 2, 3, etc.)</source>
        <translation>1桁の日 (1, 2, 3 など)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Digit Day (01, 02, 03, etc.)</source>
        <translation>2桁の日 (01, 02, 03 など)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Year Length</source>
        <translation>年の桁数(&amp;Y)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Digit Year (57)</source>
        <translation>2桁の年 (57)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Digit</source>
        <translation>4桁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Digit Year (2057)</source>
        <translation>4桁の年 (2057)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day of the &amp;Week</source>
        <translation>曜日(&amp;W)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Used</source>
        <translation>使用しない</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbreviated</source>
        <translation>省略形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviated Day (Sun, Mon, Tue, etc.)</source>
        <translation>省略形の曜日 (Sun, Mon, Tue など)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Day (Sunday, Monday, Tuesday, etc.)</source>
        <translation>完全形の曜日 (Sunday, Monday, Tuesday など)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Hours</source>
        <translation>時(&amp;O)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Minutes</source>
        <translation>分(&amp;M)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Seconds</source>
        <translation>秒(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Format</source>
        <translation>形式(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 hour format (11:00 PM)</source>
        <translation>12時間制 (11:00 PM)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>24 Hour</source>
        <translation>24時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 hour format (23:00)</source>
        <translation>24時間制 (23:00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Military</source>
        <translation>ミリタリー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 hour format (2300)</source>
        <translation>24時間制 (2300)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;In Front</source>
        <translation>先頭(&amp;I)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;After</source>
        <translation>末尾(&amp;A)</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>&amp;Search:</source>
        <translation>検索(&amp;S):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search the time zones</source>
        <translation>タイムゾーンを検索</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type part of a name or an offset; the Down key moves to the zones found</source>
        <translation>名前またはオフセットの一部を入力します。下矢印キーで見つかったタイムゾーンに移動します</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The zone the stamps are made in, with its offset today</source>
        <translation>タイムスタンプを作るタイムゾーンと、その今日のオフセット</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None: the clock time as written</source>
        <translation>なし: 書かれたとおりの時刻</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sh&amp;ow after the time</source>
        <translation>時刻の後に表示(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Offset (+01:00)</source>
        <translation>オフセット (+01:00)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abbreviation (CET)</source>
        <translation>略称 (CET)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Examples across a &amp;change of the clocks</source>
        <translation>時計の切り替えをまたぐ例(&amp;C)</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>%1
%2 keeps its offset for two years after the example</source>
        <translation>%1
%2 は例の後 2年間オフセットが変わりません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Examples across a change of the clocks:</source>
        <translation>時計の切り替えをまたぐ例:</translation>
    </message>
</context>
<context>
    <name>TDlgRhythm</name>
    <message>
        <location filename="../src/gui/uDlgRhythm.cpp" line="+37"/>
        <source>every gap is 0 minutes: the stamps never move on</source>
        <translation>すべての間隔が 0 分です: タイムスタンプは進みません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>busiest: %1 %2:00-%3:00, %4 stamps a week; %5 stamps a week in all</source>
        <translation>最も多い時間帯: %1 %2:00-%3:00、週 %4 個。合計は週 %5 個</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Picture of the week</source>
        <translation>1 週間の図</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Rhythm</source>
        <translation>リズム</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gaps</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rates by hour of the week</source>
        <translation>曜日・時間ごとの頻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for exponential gaps, as in %1</source>
        <translation>指数分布の間隔用 (例: %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Gaps:</source>
        <translation>間隔(&amp;G):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rates:</source>
        <translation>頻度(&amp;R):</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The week: %1</source>
        <translation>1 週間: %1</translation>
    </message>
</context>
<context>
    <name>TDlgSchedule</name>
    <message>
        <location filename="../src/gui/uDlgSchedule.cpp" line="+95"/>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Closed Dates</source>
        <translation>休業日のインポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed dates (*.ics *.txt);;All files (*)</source>
        <translation>休業日 (*.ics *.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>&amp;Use a schedule</source>
        <translation>スケジュールを使用する(&amp;U)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;End before:</source>
        <translation>終了日時(&amp;E):</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>End before</source>
        <translation>終了日時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;pread the stamps up to the end</source>
        <translation>タイムスタンプを終了日時まで均等配置する(&amp;P)</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ca&amp;ncel</source>
        <translation>キャンセル(&amp;N)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Working &amp;days</source>
        <translation>稼働日(&amp;D)</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Own &amp;hours</source>
        <translation>個別の時間(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own hours (else the valid hours)</source>
        <translation>個別の稼働時間 (指定しなければ有効時間帯)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1 hours</source>
        <translation>%1の稼働時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HH:MM-HH:MM, several joined by commas</source>
        <translation>HH:MM-HH:MM (複数はカンマ区切り)</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>&amp;Closed dates</source>
        <translation>休業日(&amp;C)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;Working time</source>
        <translation>稼働時間(&amp;W)</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Date to close</source>
        <translation>休業日にする日付</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the date chosen in the calendar</source>
        <translation>カレンダーで選んだ日付を休業日にします</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closed dates</source>
        <translation>休業日</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds the dates of a text or iCalendar file</source>
        <translation>テキストファイルまたは iCalendar ファイルの日付を追加します</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change fi&amp;le...</source>
        <translation>ファイルを変更(&amp;L)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takes the closed dates from another file</source>
        <translation>休業日を別のファイルから読み込みます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlin&amp;k</source>
        <translation>リンク解除(&amp;K)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stops taking closed dates from the file</source>
        <translation>ファイルからの休業日の読み込みをやめます</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Also closed: the dates in %1</source>
        <translation>%1 の日付も休業日</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>The schedule takes closed dates from %1. Take them from %2 instead?</source>
        <translation>スケジュールは休業日を %1 から読み込んでいます。代わりに %2 から読み込みますか?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The events of %1 repeat: the schedule takes its closed dates from the file, so that they go on closing dates in the years to come.</source>
        <translation>%1 のイベントは繰り返します: 今後の年も休業日になるよう、スケジュールは休業日をこのファイルから読み込みます。</translation>
    </message>
</context>
<context>
    <name>TDlgStampText</name>
    <message>
        <location filename="../src/gui/uDlgStampText.cpp" line="+31"/>
        <source>Open Text File</source>
        <translation>テキストファイルを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt *.log);;All files (*)</source>
        <translation>テキストファイル (*.txt *.log);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stamp Text</source>
        <translation>テキストにタイムスタンプを付ける</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Lines to stamp (paste them, or open a text file):</source>
        <translation>タイムスタンプを付ける行 (貼り付けるか、テキストファイルを開きます)(&amp;L):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lines to stamp</source>
        <translation>タイムスタンプを付ける行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each line gets a stamp in front of it; Ctrl+Enter stamps them</source>
        <translation>各行の先頭にタイムスタンプが付きます。Ctrl+Enter で付けます</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Open File...</source>
        <translation>ファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O&amp;K</source>
        <translation>OK(&amp;K)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stamp the lines</source>
        <translation>行にタイムスタンプを付けます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the lines in the box with those of %1?</source>
        <translation>ボックス内の行を %1 の行で置き換えますか?</translation>
    </message>
</context>
<context>
    <name>THoralog</name>
    <message>
        <location filename="../src/gui/uHoralog.cpp" line="+78"/>
        <source>Kelvar &amp; Pellam&apos;s Horalog</source>
        <translation>Kelvar &amp; Pellam&apos;s Horalog</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+2"/>
        <source>(hours)</source>
        <translation>(時)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valid &amp;hours end:</source>
        <translation>有効時間帯の終了(&amp;H):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Min. time between:</source>
        <translation>最小間隔(&amp;M):</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>(minutes)</source>
        <translation>(分)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Max. time &amp;between:</source>
        <translation>最大間隔(&amp;B):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Timestamps desired:</source>
        <translation>タイムスタンプ数(&amp;T):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear &amp;list when generating</source>
        <translation>生成時にリストを消去(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep final timestamp</source>
        <translation>最後のタイムスタンプを保持(&amp;K)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save settings on exit</source>
        <translation>終了時に設定を保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Start &amp;date:</source>
        <translation>開始日(&amp;D):</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Valid hours start:</source>
        <translation>有効時間帯の開始(&amp;V):</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Clear List</source>
        <translation>リストを消去(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Generate!</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save settings</source>
        <translation>設定を保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set &amp;Format...</source>
        <translation>書式を設定(&amp;F)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sc&amp;hedule...</source>
        <translation>スケジュール(&amp;H)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rhythm...</source>
        <translation>リズム(&amp;R)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time &amp;zone...</source>
        <translation>タイムゾーン(&amp;Z)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear the list now</source>
        <translation>今すぐリストを消去(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Generate a list now</source>
        <translation>今すぐリストを生成(&amp;G)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stamp &amp;text...</source>
        <translation>テキストにタイムスタンプを付ける(&amp;T)...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep final timestamp as next starting time</source>
        <translation>最後のタイムスタンプを次の開始時刻として保持します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Usage</source>
        <translation>使い方(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>Horalog について(&amp;A)</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogSettings.cpp" line="+40"/>
        <source>%1; the stamps are made without a zone</source>
        <translation>%1。タイムスタンプはタイムゾーンなしで作られます</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogAccess.cpp" line="+28"/>
        <source>Generated stamps</source>
        <translation>生成されたタイムスタンプ</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogRhythm.cpp" line="+18"/>
        <source>%1; the gaps are drawn uniformly until the file is mended</source>
        <translation>%1。ファイルが修正されるまで、間隔は一様に抽選されます</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogSchedule.cpp" line="+28"/>
        <source>The schedule sets the hours (Settings &gt; Schedule...)</source>
        <translation>スケジュールで稼働時間が設定されています (設定 &gt; スケジュール...)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1; the schedule is off until it is changed in Settings &gt; Schedule</source>
        <translation>%1。設定 &gt; スケジュール で変更するまで、スケジュールは無効です</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The schedule ends at %1: this Generate made %2 of its %3 stamps.</source>
        <translation>スケジュールは %1 で終了します: 今回の生成では %3 個中 %2 個のタイムスタンプを作りました。</translation>
    </message>
    <message>
        <location filename="../src/gui/uHoralogStampText.cpp" line="+24"/>
        <source>The schedule ends at %1: %2 of the %3 lines were stamped, and the rest left out.</source>
        <translation>スケジュールは %1 で終了します: %3 行中 %2 行にタイムスタンプを付け、残りは省きました。</translation>
    </message>
</context>
<context>
    <name>TUsageBox</name>
    <message>
        <location filename="../src/gui/uUsage.cpp" line="+19"/>
        <source>Horalog Help</source>
        <translation>Horalog ヘルプ</translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <location filename="../src/engine/time/ZoneRules.cpp" line="+86"/>
        <source>&apos;%1&apos; is not a time zone of the tz database</source>
        <translation>&apos;%1&apos; は tz データベースのタイムゾーンではありません</translation>
    </message>
</context>
<context>
    <name>horalog</name>
    <message>
        <location filename="../src/commandline/CommandLine.cpp" line="+37"/>
        <source>make lists of random date-time stamps in a window</source>
        <translation>ランダムな日時のタイムスタンプのリストをウィンドウで作ります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the Horalog window, which makes lists of random date-time stamps in increasing order; the settings are kept in %1.</source>
        <translation>Horalog のウィンドウを開きます。 ウィンドウはランダムな日時のタイムスタンプのリストを昇順に作ります。 設定は %1 に保存されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s options</source>
        <translation>Qt のオプション</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt&apos;s own options, such as -style NAME, are passed to Qt.</source>
        <translation>-style NAME など、 Qt 自身のオプションは Qt に渡されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit status</source>
        <translation>終了ステータス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 when the window is closed, and after --help or --version; 2 for a fault in the options (one line on standard error, nothing on standard output), before any window opens.</source>
        <translation>ウィンドウを閉じたとき、 および --help や --version の後は 0。 オプションに誤りがあるときは、 ウィンドウが開く前に 2 (標準エラー出力に 1行、 標準出力には何も出力しません)。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Start the random generator from N, from 0 to 4294967295, instead of the clock, to make the same lists again; horalog-cli --seed N makes them too.</source>
        <translation>乱数のシードを N (0 から 4294967295) にし、 クロックの代わりにそこから始めて 同じリストを作り直せるようにします。 horalog-cli --seed N でも同じリストが作られます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a whole number</source>
        <translation>整数</translation>
    </message>
</context>
<context>
    <name>horalog-cli</name>
    <message>
        <location filename="../src/cli/CliOptions.cpp" line="+30"/>
        <source>%1 from %2 to %3</source>
        <translation>%2 から %3 までの%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a date; give %2</source>
        <translation>&apos;%1&apos; は日付ではありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+37"/>
        <source>%1 is out of range; give %2</source>
        <translation>%1 は範囲外です。%2 を指定してください</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1; give a name that --zones lists</source>
        <translation>%1。--zones が表示する名前を指定してください</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>START-END, whole hours from %1 to %2</source>
        <translation>START-END (%1 から %2 までの整数の時)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>&apos;%1&apos; is not a range of hours; give %2</source>
        <translation>&apos;%1&apos; は時間の範囲ではありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 must be one line; give it without line breaks</source>
        <translation>%1 は 1 行にしてください。改行を含めずに指定してください</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the file name is empty; give %1</source>
        <translation>ファイル名が空です。%1 を指定してください</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is not an element; give %2</source>
        <translation>&apos;%1&apos; は要素ではありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the file name after @ is empty; give @ and the path of a file of closed dates</source>
        <translation>@ の後のファイル名が空です。@ に続けて休業日のファイルのパスを指定してください</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stamps</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text of the line</source>
        <translation>行のテキスト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; is not an output; give %2</source>
        <translation>&apos;%1&apos; は出力形式ではありません。%2 を指定してください</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>give a number of streams from 1 to %1</source>
        <translation>ストリーム数を 1 から %1 までで指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; is not a whole number; %2</source>
        <translation>&apos;%1&apos; は整数ではありません。%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is out of range; %2</source>
        <translation>%1 は範囲外です。%2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--columns picks the columns of records; give --output csv or --output jsonl too</source>
        <translation>--columns はレコードの列を選びます。--output csv または --output jsonl も指定してください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the column stream numbers the streams of --streams; give --streams too</source>
        <translation>列 stream は --streams のストリームの番号です。--streams も指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the column line holds the lines that --stamp stamps; give --stamp too</source>
        <translation>列 line は --stamp がタイムスタンプを付ける行を保持します。--stamp も指定してください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--separator goes between a stamp and its line in text; the records of --output %1 put them in columns of their own, so give one of the two</source>
        <translation>--separator はテキストでタイムスタンプと行の間に入ります。--output %1 のレコードではそれぞれが別の列になるので、どちらか一方を指定してください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV records end with CR LF already, so --crlf would change nothing; give one of the two</source>
        <translation>CSV のレコードはもともと CR LF で終わるため、--crlf では何も変わりません。どちらか一方を指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--stamp stamps the lines it reads with one sequence of stamps, and --streams makes sequences of their own; give one of the two</source>
        <translation>--stamp は読み込んだ行に 1 つの系列のタイムスタンプを付け、--streams はそれぞれ独自の系列を作ります。どちらか一方を指定してください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--only picks some of the streams of --streams; give --streams too</source>
        <translation>--only は --streams のストリームの一部を選びます。--streams も指定してください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--only: stream %1 is not among the %2 streams; give streams from 0 to %3</source>
        <translation>--only: ストリーム %1 は %2 本のストリームの中にありません。0 から %3 までのストリームを指定してください</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>whole minutes from %1 to %2</source>
        <translation>%1 から %2 までの整数の分</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>whole minutes</source>
        <translation>整数の分</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read the settings from FILE instead of %1. The file is only read, never written; it must be a regular file.</source>
        <translation>%1 の代わりに FILE から設定を読み込みます。 ファイルは読み込むだけで、 書き込みません。 通常のファイルである必要があります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the path of a settings file</source>
        <translation>設定ファイルのパス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print N stamps, a whole number from 0 up (not limited to the window&apos;s 100). Default: the settings file&apos;s quantity.</source>
        <translation>N個のタイムスタンプを出力します (0 以上の整数、 ウィンドウの上限 100 に制限されません)。 既定値: 設定ファイルの個数。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>a whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Stamp lines of text instead of printing N stamps: read the lines of FILE (standard input for - or none) and write each behind a stamp of its own and the separator (one blank unless --separator gives another), the stamps made as for --count (the same generator, settings and options), one for each line. Every line is stamped, blank ones too, as ts of moreutils stamps them. A line&apos;s bytes are copied as they stand, whatever their encoding, NUL bytes and its own ending (LF or CR LF) included; a last line without an ending is written without one. Lines of any length pass through in bounded memory. With a schedule, a line that its end leaves without a stamp is left out, with the rest; --spread spreads as many stamps as there are lines (counted first; standard input is kept in a scratch file for it). It goes with neither --count nor --crlf.</source>
        <translation>タイムスタンプを N個出力する代わりに、 テキストの各行に タイムスタンプを付けます。 FILE (- または省略時は標準入力) の行を読み、 各行をそれ自身のタイムスタンプと区切り (--separator で別の区切りを指定しない限り空白 1つ) の後ろに書き出します。 タイムスタンプは --count と同じように (同じ生成器、 設定、 オプションで) 1行に 1つずつ作られます。 moreutils の ts と同じく、 空行も含めてすべての行にタイムスタンプを付けます。 行のバイトは、 エンコーディングにかかわらず、 NUL バイトや行末 (LF または CR LF) も含めてそのままコピーされ、 行末のない最後の行は行末なしで書き出されます。 どんな長さの行も限られたメモリで処理されます。 スケジュールがあるときは、 終了日時のためにタイムスタンプが付かない行は、 それ以降の行とともに省かれます。 --spread は行と同じ数のタイムスタンプを均等配置します (行は先に数えられ、 標準入力はそのために一時ファイルに保存されます)。 --count とも --crlf とも併用できません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the path of a text file, or - for standard input</source>
        <translation>テキストファイルのパス (標準入力なら -)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --stamp, the text between a stamp and its line instead of one blank; it may be empty.</source>
        <translation>--stamp 使用時に、 空白1つの代わりに タイムスタンプと行の間に入れるテキスト。 空でもかまいません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the separator</source>
        <translation>区切り</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed the random generator with N, from 0 to 4294967295: the same seed and settings give the same lines again, here and in the window (horalog --seed N). Default: the clock, as the window seeds itself.</source>
        <translation>乱数のシードを N (0 から 4294967295) にします。 同じシードと設定からは、 ここでもウィンドウ (horalog --seed N) でも 同じ行が再び得られます。 既定値: ウィンドウと同じくクロック。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start at midnight of DATE (yyyy-mm-dd), or continue after an exact stamp (yyyy-mm-ddThh:mm:ss; without the seconds, or with a blank for the T, also), from %1 to %2. With a zone (--zone), DATE means the first instant of that day there (after the jump where its midnight does not exist), and an offset after the time (Z or +01:00, as date -Iseconds writes it) names that instant. Without a zone an offset is ignored: the stamps carry no zone, so the clock time as written is the stamp. Default: the settings file&apos;s start date.</source>
        <translation>DATE (yyyy-mm-dd) の午前0時から開始するか、 正確なタイムスタンプ (yyyy-mm-ddThh:mm:ss、 秒なしや T の代わりに空白でも可) の後から続けます (%1 から %2 まで)。 タイムゾーン (--zone) があるときは、 DATE はその地でのその日の最初の瞬間 (午前0時が存在しない日は時計が飛んだ後) を表し、 時刻の後のオフセット (date -Iseconds が書くような Z や +01:00) はその瞬間を指定します。 タイムゾーンがないときはオフセットは無視されます: タイムスタンプはタイムゾーンを持たないので、 書かれたとおりの時刻がタイムスタンプになります。 既定値: 設定ファイルの開始日。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Make the stamps in the time zone NAME of the system&apos;s tz database (Europe/Berlin, America/St_Johns, UTC, Etc/GMT+5; local for this machine&apos;s zone; --zones lists the names): each stamp is then an instant, shown as the zone&apos;s clock reads it, so no stamp is a reading that the clocks jump over and the stamps never go back when the clocks do. The gaps are elapsed time, so a log keeps its real spacing across a change of the clocks; the window of valid hours, a schedule&apos;s days, hours and closed dates and the hours of --busy are judged on the zone&apos;s clock, as a working day is lived there. A move to a start that the clocks jump over goes to the first instant after the jump; a reading shown twice takes its first occurrence after the stamp before. In a zone whose offset does not change over the run, the stamps are those of the run without a zone. --iso then adds the offset (+01:00, +00:00 for UTC), --strftime may show %z, %:z and %Z, and a record&apos;s epoch_ms is the instant. Default: the settings file&apos;s [Settings] TimeZone, else none: the clock time as written.</source>
        <translation>タイムゾーン NAME でタイムスタンプを作ります (システムの tz データベースの名前: Europe/Berlin、 America/St_Johns、 UTC、 Etc/GMT+5、 このマシンのタイムゾーンは local、 一覧は --zones)。 各タイムスタンプは瞬間となり、 そのタイムゾーンの時計の表示で示されます。 そのため、 時計が飛ばす表示になるタイムスタンプはなく、 時計が戻るときもタイムスタンプが戻ることはありません。 間隔は経過時間なので、 ログは時計の切り替えをまたいでも実際の間隔を保ちます。 有効時間帯、 スケジュールの稼働日、 稼働時間、 休業日、 --busy の時間は、 その地で稼働日を過ごすように、 そのタイムゾーンの時計で判断されます。 時計が飛ばす時刻への開始の移動は、 飛んだ後の最初の瞬間になります。 2回表示される時刻は、 直前のタイムスタンプより後の最初の出現になります。 実行中にオフセットが変わらないタイムゾーンでは、 タイムスタンプはタイムゾーンなしの実行と同じです。 このとき --iso はオフセット (+01:00、 UTC なら +00:00) を付け、 --strftime は %z、 %:z、 %Z を表示でき、 レコードの epoch_ms は瞬間になります。 既定値: 設定ファイルの [Settings] TimeZone、 なければなし (書かれたとおりの時刻)。</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>How the gaps are distributed between MIN and MAX: uniform (the designed draw, the default), exponential[:MEAN] (the arrivals of a Poisson process with a mean gap of MEAN minutes, by default the midpoint of MIN and MAX) or lognormal:MEDIAN:SIGMA (a log-normal gap of MEDIAN minutes, SIGMA the spread of its logarithm). A shape is kept within MIN and MAX by drawing from it conditioned on them, never by moving a gap onto a bound. Any shape but uniform counts its gaps in working time: the schedule&apos;s or, without one, the window of valid hours every day, so that no stamp is moved into the window. In a zone (--zone) that working time and the hours of --busy are the zone&apos;s clock, and the gaps elapsed time. Default: the settings file&apos;s [Rhythm] Gaps, else uniform.</source>
        <translation>MIN と MAX の間の間隔の分布: uniform (設計どおりの抽選、 既定)、 exponential[:MEAN] (平均間隔 MEAN 分のポアソン過程の到着、 MEAN の既定は MIN と MAX の中点)、 または lognormal:MEDIAN:SIGMA (中央値 MEDIAN 分の対数正規分布の間隔、 SIGMA はその対数のばらつき)。 分布は、 間隔を上下限に移すのではなく、 MIN と MAX で条件付けて抽選することで、 MIN と MAX の範囲内に保たれます。 uniform 以外の分布は間隔を稼働時間で数えます: スケジュールの稼働時間、 スケジュールがなければ毎日の有効時間帯で数えるので、 タイムスタンプが有効時間帯に移動されることはありません。 タイムゾーン (--zone) では、 その稼働時間と --busy の時間はそのタイムゾーンの時計に従い、 間隔は経過時間です。 既定値: 設定ファイルの [Rhythm] Gaps、 なければ uniform。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Print, instead of the stamps, what the run would do: its working time a week, the stamps expected in each hour of the week (a table of 7 rows and 24 columns), the expected share of gaps that MIN and MAX cut, and with an end the stamps expected up to it. Not in a time zone: the report is a steady week, which the weeks of a change of the clocks are not.</source>
        <translation>タイムスタンプの代わりに、 実行の内容を出力します: 週あたりの稼働時間、 曜日・時間ごとに見込まれるタイムスタンプ数 (7行24列の表)、 MIN と MAX で切られる間隔の見込みの割合、 終了日時があればそれまでに見込まれるタイムスタンプ数。 タイムゾーンでは使えません: 報告は一定の週を表し、 時計の切り替えがある週はそうではないためです。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Print the stamps as text (the lines, the default), csv (RFC 4180 records with a header row, each ending with CR LF) or jsonl (JSON Lines: one object a line). A record&apos;s columns are seq (1, 2, ... in output order), stream (with --streams), stamp (the stamp as the line&apos;s format renders it), epoch_ms (the instant&apos;s milliseconds since 1970-01-01 00:00 UTC; without a zone the stamps carry none, so the clock reading counts as UTC) and line (with --stamp, the line without its ending); --columns picks them. CSV carries a line&apos;s bytes as they stand; JSON cannot hold bytes that are not UTF-8, so each invalid sequence becomes U+FFFD, and a line on standard error tells how many lines had one.</source>
        <translation>タイムスタンプを text (行、 既定)、 csv (ヘッダー行付きの RFC 4180 のレコード、 それぞれ CR LF で終わる)、 または jsonl (JSON Lines: 1行に 1オブジェクト) で出力します。 レコードの列は seq (出力順に 1, 2, ...)、 stream (--streams 使用時)、 stamp (行の書式で表したタイムスタンプ)、 epoch_ms (1970-01-01 00:00 UTC からの瞬間のミリ秒: タイムゾーンがなければタイムスタンプはタイムゾーンを持たないので、 時計の表示を UTC として数えます)、 line (--stamp 使用時、 行末を除いた行) で、 --columns で選べます。 CSV は行のバイトをそのまま運びます。 JSON は UTF-8 でないバイトを保持できないので、 不正なシーケンスはそれぞれ U+FFFD になり、 それを含んでいた行の数を標準エラー出力の 1行で知らせます。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Make N independent streams of stamps, numbered 0 to N-1 (at most %1), each from the same settings and options and each of --count stamps, merged in the order of their instants (equal ones in the order of their streams). Stream k&apos;s stamps depend on the seed and k alone: its generator is seeded with the low 32 bits of SplitMix64&apos;s finaliser of seed * 2^32 + k. A text line starts with its stream&apos;s number and a blank.</source>
        <translation>N本の独立したタイムスタンプのストリームを作り、 瞬間の順にマージします。 番号は 0 から N-1 (最大 %1) で、 同じ瞬間はストリームの順に並びます。 各ストリームは同じ設定とオプションから --count 個のタイムスタンプを作ります。 ストリーム k のタイムスタンプはシードと k だけで決まります: その生成器は seed * 2^32 + k の SplitMix64 の finaliser の下位 32 ビットでシードされます。 テキストの行はストリームの番号と空白 1つで始まります。</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>List the names --zone takes, one a line, and end.</source>
        <translation>--zone で使える名前の一覧を表示して終了します。 1行に1つずつ表示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the stamps&apos; instants in UTC, while the window and the schedule are still judged on the zone&apos;s clock (office hours in Berlin, logged in UTC). It needs a zone, since without one the stamps have no instant.</source>
        <translation>タイムスタンプの瞬間を UTC で表示します (有効時間帯とスケジュールは 引き続きタイムゾーンの時計で判断)。 ベルリンの勤務時間を UTC で記録する、 といった使い方です。 タイムゾーンがないと タイムスタンプには瞬間がないため、 タイムゾーンが必要です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shortest gap between two stamps, %1, at most the longest gap.</source>
        <translation>2つのタイムスタンプの間の最小間隔 (%1、 最大間隔以下)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The longest gap between two stamps, %1, at least the shortest gap. A gap is drawn in whole seconds from MIN*60 to MAX*60-1; when MIN equals MAX, every gap is MIN*60 seconds exactly.</source>
        <translation>2つのタイムスタンプの間の最大間隔 (%1、 最小間隔以上)。 間隔は MIN*60 から MAX*60-1 までの整数の秒で抽選され、 MIN と MAX が等しいときはすべての間隔がちょうど MIN*60秒になります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply the daily window of valid hours from START:00:00 to END:00:00, whole hours from %1 to %2. After each gap a stamp outside the window is moved: when START comes before END, one before START to START of its day and one after END to START of the next day, each plus a fresh draw of 0 to (MAX-MIN)*60-1 seconds; when END comes before START (a window past midnight), one between END and START to START plus as much as it passed END. So a stamp stays outside when that draw or that overshoot is longer than the window, and a window whose START equals its END moves nothing. For working days, several ranges a day, closed dates and an end, see --days, --hours, --closed and --until: with a schedule the window only gives the working hours that --hours does not.</source>
        <translation>毎日の有効時間帯を START:00:00 から END:00:00 までとします (%1 から %2 までの整数の時)。 各間隔の後、 有効時間帯の外にあるタイムスタンプは移動されます: START が END より前のときは、 START より前のものはその日の START に、 END より後のものは翌日の START に移し、 それぞれに 0 から (MAX-MIN)*60-1秒の新たな抽選を加えます。 END が START より前のとき (午前0時をまたぐ有効時間帯) は、 END と START の間のものを START に移し、 END を過ぎた分だけ加えます。 そのため、 その抽選や超過分が有効時間帯より長いときはタイムスタンプは外に残り、 START と END が等しい有効時間帯は何も移動しません。 稼働日、 1日に複数の範囲、 休業日、 終了日時については --days、 --hours、 --closed、 --until を参照してください: スケジュールがあるとき、 有効時間帯は --hours が指定しない稼働時間だけを与えます。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Let the stamps fall at any hour.</source>
        <translation>タイムスタンプを任意の時刻に置きます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make the stamps on these working weekdays only: mon-fri, sun-thu, ranges that wrap the week (fri-mon), lists (mon,wed,fri or mon-wed,fri), all, or seven 0/1 from Monday to Sunday (1111100); three-letter English names in any case. Default: the settings file&apos;s [Schedule] Days, else Monday to Friday.</source>
        <translation>稼働日とする曜日を指定します: mon-fri、 sun-thu、 週をまたぐ範囲 (fri-mon)、 リスト (mon,wed,fri や mon-wed,fri)、 all、 または月曜から日曜までの 7個の 0/1 (1111100)。 曜日名は英語の 3 文字で、 大文字小文字は問いません。 既定値: 設定ファイルの [Schedule] Days、 なければ月曜から金曜。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The working hours, HH:MM-HH:MM from 00:00 to 24:00: ranges joined by commas for every working day (09:00-12:00,13:00-17:30), or groups DAYS RANGE[,RANGE...] joined by ; (mon-thu 09:00-17:00; fri 09:00-13:00), a weekday that no group names having no hours. A range whose end is not after its start runs past midnight (22:00-06:00) and belongs to the day it starts on; the ranges of a day may not overlap, nor may a range past midnight overlap the next day&apos;s. Default: the settings file&apos;s [Schedule] Hours, else the window of valid hours (START:00-END:00, or the whole day with --no-window).</source>
        <translation>稼働時間 (HH:MM-HH:MM、 00:00 から 24:00): すべての稼働日に共通の範囲をカンマで区切ったもの (09:00-12:00,13:00-17:30)、 または ; で区切ったグループ DAYS RANGE[,RANGE...] (mon-thu 09:00-17:00; fri 09:00-13:00)。 どのグループにも含まれない曜日には稼働時間がありません。 終了が開始より後でない範囲は午前0時をまたぎ (22:00-06:00)、 開始した日に属します。 1日の範囲どうしは重なってはならず、 午前0時をまたぐ範囲が翌日の範囲と重なってもいけません。 既定値: 設定ファイルの [Schedule] Hours、 なければ有効時間帯 (START:00-END:00、 --no-window なら終日)。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No stamps on these dates: yyyy-mm-dd and yyyy-mm-dd..yyyy-mm-dd (both included) joined by commas, or @FILE: a text file with one date or range a line (# comments and blank lines allowed), or an iCalendar file (one that starts with BEGIN:VCALENDAR) whose events close the dates they cover, recurrences included up to the end (--until) or ten years after the start. A closed date closes the hours that start on it. May be given more than once; the dates of all of them take the place of the settings file&apos;s [Schedule] Closed and ClosedFile.</source>
        <translation>指定した日付には タイムスタンプを作りません: yyyy-mm-dd と yyyy-mm-dd..yyyy-mm-dd (両端を含む) をカンマで区切ったもの、 または @FILE (1行に 1つの日付か範囲を書いたテキストファイル、 # のコメントと空行は可)、 または iCalendar ファイル (BEGIN:VCALENDAR で始まるもの) です。 iCalendar ファイルでは、 イベントが含む日付が休業日になり、 繰り返しは終了日時 (--until) まで、 または開始から 10年後まで含まれます。 休業日は、 その日に始まる稼働時間を閉じます。 複数回指定でき、 そのすべての日付が設定ファイルの [Schedule] Closed と ClosedFile の代わりになります。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No stamp at or after DATE (yyyy-mm-dd, its midnight) or the stamp, in the forms --start takes, which must come after the start. A run that reaches it stops there and tells on standard error how many stamps it made (exit status 0). Default: the settings file&apos;s [Schedule] Until, else no end.</source>
        <translation>DATE (yyyy-mm-dd、 その日の午前0時) または --start と同じ形式のタイムスタンプ 以降には、 タイムスタンプを作りません (開始より後の日時)。 そこに達した実行はそこで止まり、 作ったタイムスタンプの数を標準エラー出力に表示します (終了ステータス 0)。 既定値: 設定ファイルの [Schedule] Until、 なければ終了日時なし。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spread the N stamps over the working time from the start to the end (--until, or the settings file&apos;s [Schedule] Until): the stamps and the end cut it into N+1 gaps, each from MIN to MAX minutes of working time in whole seconds. When they cannot fit, no stamp is made and the message says what would fit (exit status 2).</source>
        <translation>N個のタイムスタンプを、 開始から終了日時 (--until、 または設定ファイルの [Schedule] Until) までの稼働時間に均等配置します: タイムスタンプと終了日時が稼働時間を N+1個の間隔に分け、 それぞれが整数の秒で MIN から MAX 分の稼働時間になります。 収まらないときはタイムスタンプを作らず、 何なら収まるかをメッセージで示します (終了ステータス 2)。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rates by hour of the week, from 0.01 to 100 (1 where nothing is said), for exponential gaps: groups DAYS HH:MM-HH:MM xRATE[, ...] joined by ;, or DAYS xRATE for whole days, which ranges given beside it override. The gap after a stamp is the first arrival of a Poisson process whose intensity is the rate over the mean gap, conditioned on MIN and MAX; with a schedule only working time counts. Default: the settings file&apos;s [Rhythm] Busy, else none.</source>
        <translation>指数分布の間隔に対する、 曜日・時間ごとの頻度 (0.01 から 100、 指定のない時間は 1): ; で区切ったグループ DAYS HH:MM-HH:MM xRATE[, ...]、 または終日を表す DAYS xRATE (並べて指定した範囲がこれより優先されます)。 タイムスタンプの後の間隔は、 強度が頻度を平均間隔で割ったものであるポアソン過程の最初の到着で、 MIN と MAX で条件付けられます。 スケジュールがあるときは稼働時間だけを数えます。 既定値: 設定ファイルの [Rhythm] Busy、 なければなし。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Render the date through PATTERN, in the tokens of the format dialog: d dd (day), ddd dddd (weekday name), m mm mmm mmmm (month: m is the month, n the minute), yy yyyy (year), / for the locale&apos;s date separator, &quot;text&quot; as it stands. For the conversions of date +FORMAT (%d, %m, %Y) use --strftime.</source>
        <translation>PATTERN で日付を表します (書式ダイアログのトークン): d dd (日)、 ddd dddd (曜日名)、 m mm mmm mmmm (月: m は月、 n は分)、 yy yyyy (年)、 / はロケールの日付区切り、 &quot;text&quot; はそのまま。 date +FORMAT の変換指定 (%d、 %m、 %Y) には --strftime を使ってください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the date pattern</source>
        <translation>日付のパターン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Render the time through PATTERN, in the tokens of the format dialog: h hh (hour), n nn (minute: n is the minute, m the month, so hh:mm:ss shows the month where the minutes were meant), s ss (second), ampm, : for the locale&apos;s time separator, &quot;text&quot; as it stands. For the conversions of date +FORMAT (%H:%M:%S) use --strftime.</source>
        <translation>PATTERN で時刻を表します (書式ダイアログのトークン): h hh (時)、 n nn (分: n は分、 m は月なので、 hh:mm:ss では分のつもりの箇所に月が表示されます)、 s ss (秒)、 ampm、 : はロケールの時刻区切り、 &quot;text&quot; はそのまま。 date +FORMAT の変換指定 (%H:%M:%S) には --strftime を使ってください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the time pattern</source>
        <translation>時刻のパターン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text in front of the first element, blanks included.</source>
        <translation>最初の要素の前のテキスト (空白を含む)。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>the text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The text between the two elements.</source>
        <translation>2つの要素の間のテキスト。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text after the last element.</source>
        <translation>最後の要素の後のテキスト。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first element of the line: %1, in any case.</source>
        <translation>行の最初の要素: %1 (大文字小文字は問いません)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The last element of the line: %1, in any case.</source>
        <translation>行の最後の要素: %1 (大文字小文字は問いません)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ISO 8601 lines such as 2050-01-01T00:52:22: the date, T, the time, no other text. The pattern, text and element options apply on top of it. With a zone, RFC 3339 lines with the offset: 2050-03-27T03:30:00+02:00, UTC&apos;s written +00:00 (as date --rfc-3339 writes it), so every line has the same shape; then only --in-front and --after apply on top.</source>
        <translation>2050-01-01T00:52:22 のような ISO 8601 の行: 日付、 T、 時刻だけで、 ほかのテキストはありません。 パターン、 テキスト、 要素のオプションはその上に適用されます。 タイムゾーンがあるときはオフセット付きの RFC 3339 の行 (2050-03-27T03:30:00+02:00、 UTC は +00:00 と書きます、 date --rfc-3339 と同じ) になり、 すべての行が同じ形になります。 このときその上に適用されるのは --in-front と --after だけです。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make the whole line from FORMAT, as date +FORMAT takes it: %1, each after any of the flags - (no fill), _ (blanks), 0 (zeros) and ^ (capitals). Names and AM/PM follow the locale as the patterns&apos; do (English in the C locale), and %c %x %X %r are the C locale&apos;s forms with them. %N is the fraction of the second as GNU date writes it (the stamps are whole seconds). With a zone (--zone), %z %:z %Z show its offset and abbreviation and %s counts the instant&apos;s epoch seconds; without one %z %:z %Z are refused and %s counts the stamp as a time in UTC. Another conversion is refused. It takes the place of the patterns, texts and elements, and goes with none of their options nor --iso.</source>
        <translation>行全体を FORMAT で作ります (date +FORMAT の書式): %1。 それぞれの前にフラグ - (埋めない)、 _ (空白)、 0 (ゼロ)、 ^ (大文字) を付けられます。 名前と AM/PM はパターンと同じくロケールに従い (C ロケールでは英語)、 %c %x %X %r はそれらを使った C ロケールの形式です。 %N は GNU date が書く秒の小数部です (タイムスタンプは整数の秒です)。 タイムゾーン (--zone) があるときは %z %:z %Z がそのオフセットと略称を表示し、 %s は瞬間のエポック秒を数えます。 タイムゾーンがないときは %z %:z %Z は受け付けられず、 %s はタイムスタンプを UTC の時刻として数えます。 その他の変換指定は受け付けられません。 パターン、 テキスト、 要素の代わりになり、 それらのオプションとも --iso とも併用できません。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The columns of --output csv or jsonl, in this order: names joined by commas from %1. Default: all of those the run has, in that order.</source>
        <translation>--output csv または jsonl の列 (指定した順): %1 から選んだ名前をカンマで区切って指定します。 既定値: 実行にあるすべての列 (この順)。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>With --streams, print stream K alone, or the streams A to B: exactly their rows of the whole run, so that runs of ranges merged by time (ties by stream) make the whole run.</source>
        <translation>--streams で、 ストリーム K だけ、 またはストリーム A から B を出力します: 実行全体のうちそれらの行だけを正確に出力するので、 範囲ごとの実行を時刻順 (同時刻はストリーム順) にマージすると実行全体になります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End each line with CR LF instead of LF.</source>
        <translation>各行を LF の代わりに CR LF で終えます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tell on standard error which settings file and seed the run used, and its last stamp, so that the list can be made again or continued.</source>
        <translation>実行に使った設定ファイル、 シード、 最後のタイムスタンプを 標準エラー出力に表示します (リストを作り直したり 続けたりできるように)。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>print random date-time stamps in increasing order</source>
        <translation>ランダムな日時のタイムスタンプを昇順に出力します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print random date-time stamps in increasing order, one line each, made as Horalog&apos;s window makes them: the same generator, window of valid hours, patterns and texts, from the same settings file (%1 unless --settings names another) and the same locale. Options change single inputs of the file.</source>
        <translation>ランダムな日時のタイムスタンプを昇順に 1行ずつ出力します。Horalog のウィンドウと同じく、 同じ生成器、 有効時間帯、 パターン、 テキストで、 同じ設定ファイル (--settings で別のファイルを指定しない限り %1) と同じロケールから作ります。 オプションはファイルの個々の入力を変更します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With a schedule (--days, --hours, --closed, --until, --spread, or [Schedule] Enabled=1 in the file), each gap is counted in working time: the hours of the working days that are not closed. The time outside them does not count, so every stamp lies in working time and a gap that reaches the end of a range goes on at the start of the next. A start outside working time starts counting at the next range.</source>
        <translation>スケジュールがあるとき (--days、 --hours、 --closed、 --until、 --spread、 またはファイルの [Schedule] Enabled=1)、 各間隔は稼働時間、 つまり休業日でない稼働日の稼働時間で数えられます。 その外の時間は数えられないので、 すべてのタイムスタンプは稼働時間内にあり、 範囲の終わりに達した間隔は次の範囲の始まりから続きます。 稼働時間外の開始は、 次の範囲から数え始めます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exit status</source>
        <translation>終了ステータス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 when every stamp was printed (also when the reader of a pipe stops early, and when a schedule&apos;s end stopped the run, which a line on standard error tells with how many stamps were made), 1 when the stamps would pass 31 December 9999 or closed dates leave no working time before it (the lines before are printed), the output cannot be written (a file then holds whole lines) or the lines to stamp stop being readable, 2 for a fault in the options, a settings file that cannot be read (or a key of its [Schedule] section), a file to stamp that cannot be read, or stamps that cannot be spread as asked (one line on standard error, nothing on standard output).</source>
        <translation>すべてのタイムスタンプを出力したときは 0 (パイプの読み手が途中でやめたとき、 およびスケジュールの終了日時で実行が止まったときも 0、 後者は作ったタイムスタンプの数を標準エラー出力の 1行で知らせます)。 タイムスタンプが 9999年12月31日を超えるとき、 または休業日のためにそれまでに稼働時間が残らないとき (それまでの行は出力されます)、 出力を書き込めないとき (ファイルには完全な行だけが残ります)、 またはタイムスタンプを付ける行が読めなくなったときは 1。 オプションの誤り、 読み込めない設定ファイル (またはその [Schedule] セクションのキー)、 読み込めないタイムスタンプ付け対象のファイル、 または指定どおりに均等配置できないタイムスタンプのときは 2 (標準エラー出力に 1行、 標準出力には何も出力しません)。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>--stamp makes one stamp for each line it reads, so --count would change nothing; give one of the two</source>
        <translation>--stamp は読み込んだ行ごとに 1 つのタイムスタンプを作るので、--count では何も変わりません。どちらか一方を指定してください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--stamp keeps the ending of each line it reads, so --crlf would change nothing; give one of the two</source>
        <translation>--stamp は読み込んだ各行の行末を保つので、--crlf では何も変わりません。どちらか一方を指定してください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--separator goes between a stamp and the line it stamps, so it needs --stamp</source>
        <translation>--separator はタイムスタンプとそれが付く行の間に入るので、--stamp が必要です</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--strftime makes the whole line, so %1 would change nothing; give one of the two</source>
        <translation>--strftime は行全体を作るので、%1 では何も変わりません。どちらか一方を指定してください</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--hours gives the working hours, so %1 would change nothing; give one of the two</source>
        <translation>--hours が稼働時間を指定するので、%1 では何も変わりません。どちらか一方を指定してください</translation>
    </message>
    <message>
        <location filename="../src/cli/CliOpen.cpp" line="+30"/>
        <location line="+16"/>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPlan.cpp" line="+29"/>
        <source>the settings file</source>
        <translation>設定ファイル</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the minimum gap, %1 minutes from %2, is above the maximum gap, %3 minutes from %4; give a minimum at most the maximum (as in --min 30 --max 120)</source>
        <translation>最小間隔 (%2 の %1 分) が最大間隔 (%4 の %3 分) を超えています。最小間隔は最大間隔以下にしてください (例: --min 30 --max 120)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1: %2; give a name that horalog-cli --zones lists, or leave it empty for none</source>
        <translation>%1: %2。horalog-cli --zones が表示する名前を指定するか、タイムゾーンなしにするには空にしてください</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--utc shows the instants of the stamps in UTC, and without a zone they have none; give --zone too (as in --zone Europe/Berlin --utc)</source>
        <translation>--utc はタイムスタンプの瞬間を UTC で表示しますが、タイムゾーンがないとタイムスタンプに瞬間はありません。--zone も指定してください (例: --zone Europe/Berlin --utc)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--strftime: %1; give --zone (as in --zone Europe/Berlin), or [Settings] TimeZone in the settings file</source>
        <translation>--strftime: %1。--zone (例: --zone Europe/Berlin)、または設定ファイルの [Settings] TimeZone を指定してください</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--iso with a zone writes the RFC 3339 stamp whole, so %1 would change it; give --strftime instead (as in --strftime &apos;%Y-%m-%dT%H:%M:%S%:z&apos;)</source>
        <translation>タイムゾーンがあるとき --iso は RFC 3339 のタイムスタンプ全体を書くので、%1 はそれを変えてしまいます。代わりに --strftime を指定してください (例: --strftime &apos;%Y-%m-%dT%H:%M:%S%:z&apos;)</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>--spread: the stamps are spread up to an end; give --until too (as in --spread --until 2050-04-01 -n 60)</source>
        <translation>--spread: タイムスタンプは終了日時まで均等配置されます。--until も指定してください (例: --spread --until 2050-04-01 -n 60)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2 is not after the start, %3; give an end after it</source>
        <translation>%1: %2 が開始 %3 より後ではありません。開始より後の終了日時を指定してください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 would change nothing: the working hours come from [%2] Hours in %3; give them with --hours instead</source>
        <translation>%1 では何も変わりません: 稼働時間は %3 の [%2] Hours から取られます。代わりに --hours で指定してください</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1; give working days with hours that are not all closed (--days, --hours, --closed)</source>
        <translation>%1。すべてが休業日ではない、稼働時間のある稼働日を指定してください (--days、--hours、--closed)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(as in --gaps exponential:60 --busy &apos;%1&apos;)</source>
        <translation>(例: --gaps exponential:60 --busy &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--busy: %1 %2</source>
        <translation>--busy: %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--busy: %1; give --gaps exponential[:MEAN] too %2</source>
        <translation>--busy: %1。--gaps exponential[:MEAN] も指定してください %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--gaps: %1, and [%2] Busy in %3 gives rates; give --gaps exponential[:MEAN]</source>
        <translation>--gaps: %1。%3 の [%2] Busy が頻度を指定しています。--gaps exponential[:MEAN] を指定してください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--spread: %1</source>
        <translation>--spread: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--settings: cannot read %1 (%2); give a settings file that can be read</source>
        <translation>--settings: %1 を読み込めません (%2)。読み込める設定ファイルを指定してください</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2; starting from %3 instead</source>
        <translation>%1: %2。代わりに %3 から開始します</translation>
    </message>
    <message>
        <location filename="../src/cli/CliReport.cpp" line="+37"/>
        <location line="+33"/>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>--explain reports the steady week of a run on a clock that does not change, and in a time zone the weeks of a change of the clocks differ from it; give --explain without --zone (and without [Settings] TimeZone in %1)</source>
        <translation>--explain は切り替えのない時計での実行の一定の週を報告しますが、 タイムゾーンでは時計の切り替えがある週はそれと異なります。 --explain は --zone なしで指定してください (%1 の [Settings] TimeZone もなしで)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliOpen.cpp" line="+75"/>
        <source>--stamp: cannot read %1 (%2); give a text file that can be read, or - for standard input</source>
        <translation>--stamp: %1 を読み込めません (%2)。読み込めるテキストファイル、または標準入力なら - を指定してください</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--stamp: cannot count the lines of %1 for --spread (%2)</source>
        <translation>--stamp: --spread のために %1 の行を数えられません (%2)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliRun.cpp" line="+52"/>
        <source>settings from %1</source>
        <translation>設定: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no settings file at %1: the designed settings</source>
        <translation>%1 に設定ファイルがありません: 既定の設定を使います</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seed %1 (make the same lines again with --seed %1)</source>
        <translation>シード %1 (--seed %1 で同じ行を再び作れます)</translation>
    </message>
    <message>
        <location filename="../src/cli/CliReport.cpp" line="+32"/>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of the lines held bytes that are not UTF-8, which JSON cannot carry: each such sequence is U+FFFD in their line</source>
        <translation>%1 行に、JSON で扱えない UTF-8 でないバイトが含まれていました: そのようなシーケンスはそれぞれ行内で U+FFFD になっています</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 lines stamped: the schedule ends at %2, and the lines after them are left out</source>
        <translation>%1 行にタイムスタンプを付けました: スケジュールは %2 で終了し、それ以降の行は省かれました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 stamps made, fewer than %2 a stream for some streams: the schedule ends at %3</source>
        <translation>タイムスタンプを %1 個作りました (一部のストリームでは 1 本あたり %2 個未満): スケジュールは %3 で終了します</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 stamps made: the schedule ends at %3</source>
        <translation>タイムスタンプを %2 個中 %1 個作りました: スケジュールは %3 で終了します</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the last stamp is %1 (continue after it with --start %1)</source>
        <translation>最後のタイムスタンプは %1 です (--start %1 でその後から続けられます)</translation>
    </message>
</context>
</TS>
