<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>GoalLine</name>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>History…</source>
        <translation>Verlauf…</translation>
    </message>
    <message>
        <source>Club: not met: %1.</source>
        <translation>Verein: nicht erreicht: %1.</translation>
    </message>
    <message>
        <source>Club: not met yet.</source>
        <translation>Verein: noch nicht erreicht.</translation>
    </message>
    <message numerus="yes">
        <source>%n laptops</source>
        <translation>
            <numerusform>%n Laptop</numerusform>
            <numerusform>%n Laptops</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Club: %Ln sessions from %1, met at %2</source>
        <extracomment>%1 is the number of laptops (&quot;3 laptops&quot;), %2 a time or a day and time.</extracomment>
        <translation>
            <numerusform>Verein: %Ln Session von %1, abgeglichen um %2</numerusform>
            <numerusform>Verein: %Ln Sessions von %1, abgeglichen um %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Club&apos;s Server</source>
        <translation>Server des Vereins</translation>
    </message>
    <message>
        <source>The club&apos;s server asks for this laptop&apos;s password:</source>
        <translation>Der Server des Vereins verlangt das Passwort dieses Laptops:</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>All devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>Device not known (found in the folder)</source>
        <translation>Gerät unbekannt (im Ordner gefunden)</translation>
    </message>
    <message>
        <source>All drivers</source>
        <translation>Alle Fahrer</translation>
    </message>
    <message>
        <source>No driver</source>
        <translation>Kein Fahrer</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Niemand</translation>
    </message>
    <message>
        <source>Any day</source>
        <translation>Jeder Tag</translation>
    </message>
    <message>
        <source>Reaction time (seconds)</source>
        <translation>Reaktionszeit (Sekunden)</translation>
    </message>
    <message>
        <source>Spread (seconds) and red lights (% of runs, right axis)</source>
        <translation>Streuung (Sekunden) und Rotlichter (% der Läufe, rechte Achse)</translation>
    </message>
    <message>
        <source>Shift averages (seconds)</source>
        <translation>Mittlere Schaltzeiten (Sekunden)</translation>
    </message>
    <message>
        <source>one point per session</source>
        <translation>ein Punkt je Session</translation>
    </message>
    <message>
        <source>Reaction time (seconds), by day</source>
        <translation>Reaktionszeit (Sekunden), nach Tag</translation>
    </message>
    <message>
        <source>Spread (seconds) and red lights (% of runs, right axis), by day</source>
        <translation>Streuung (Sekunden) und Rotlichter (% der Läufe, rechte Achse), nach Tag</translation>
    </message>
    <message>
        <source>Shift averages (seconds), by day</source>
        <translation>Mittlere Schaltzeiten (Sekunden), nach Tag</translation>
    </message>
    <message>
        <source>one point per day, the mean of its sessions</source>
        <translation>ein Punkt je Tag, das Mittel seiner Sessions</translation>
    </message>
    <message>
        <source>Reaction time (seconds), by week</source>
        <translation>Reaktionszeit (Sekunden), nach Woche</translation>
    </message>
    <message>
        <source>Spread (seconds) and red lights (% of runs, right axis), by week</source>
        <translation>Streuung (Sekunden) und Rotlichter (% der Läufe, rechte Achse), nach Woche</translation>
    </message>
    <message>
        <source>Shift averages (seconds), by week</source>
        <translation>Mittlere Schaltzeiten (Sekunden), nach Woche</translation>
    </message>
    <message>
        <source>one point per week, the mean of its sessions</source>
        <translation>ein Punkt je Woche, das Mittel ihrer Sessions</translation>
    </message>
    <message>
        <source>Reaction time (seconds), by month</source>
        <translation>Reaktionszeit (Sekunden), nach Monat</translation>
    </message>
    <message>
        <source>Spread (seconds) and red lights (% of runs, right axis), by month</source>
        <translation>Streuung (Sekunden) und Rotlichter (% der Läufe, rechte Achse), nach Monat</translation>
    </message>
    <message>
        <source>Shift averages (seconds), by month</source>
        <translation>Mittlere Schaltzeiten (Sekunden), nach Monat</translation>
    </message>
    <message>
        <source>one point per month, the mean of its sessions</source>
        <translation>ein Punkt je Monat, das Mittel seiner Sessions</translation>
    </message>
    <message>
        <source>Reaction time (seconds), by year</source>
        <translation>Reaktionszeit (Sekunden), nach Jahr</translation>
    </message>
    <message>
        <source>Spread (seconds) and red lights (% of runs, right axis), by year</source>
        <translation>Streuung (Sekunden) und Rotlichter (% der Läufe, rechte Achse), nach Jahr</translation>
    </message>
    <message>
        <source>Shift averages (seconds), by year</source>
        <translation>Mittlere Schaltzeiten (Sekunden), nach Jahr</translation>
    </message>
    <message>
        <source>one point per year, the mean of its sessions</source>
        <translation>ein Punkt je Jahr, das Mittel seiner Sessions</translation>
    </message>
    <message>
        <source>Practice History</source>
        <translation>Trainingsverlauf</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Gerät:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>D&amp;river:</source>
        <translation>&amp;Fahrer:</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Only the sessions from or up to this day, typed as yyyy-MM-dd; empty for any day</source>
        <translation>Nur die Sessions ab oder bis zu diesem Tag, eingegeben als JJJJ-MM-TT; leer für jeden Tag</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>Kind of session</source>
        <translation>Art der Session</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Rallycross</source>
        <translation>Rallycross</translation>
    </message>
    <message>
        <source>The charts, the bests, the goal and the distribution are of one kind of session</source>
        <translation>Diagramme, Bestwerte, Ziel und Verteilung gelten für eine Art von Session</translation>
    </message>
    <message>
        <source>Co&amp;mpare:</source>
        <translation>Verg&amp;leich:</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>A second driver beside the one picked in the Driver list</source>
        <translation>Ein zweiter Fahrer neben dem in der Fahrerliste gewählten</translation>
    </message>
    <message>
        <source>&amp;Give to:</source>
        <translation>&amp;Zuweisen an:</translation>
    </message>
    <message>
        <source>A driver&apos;s name, new or known: Give gives the sessions selected in the table to them</source>
        <translation>Der Name eines Fahrers, neu oder bekannt: Zuweisen gibt ihm die in der Tabelle gewählten Sessions</translation>
    </message>
    <message>
        <source>Give the selected sessions to</source>
        <translation>Die gewählten Sessions zuweisen an</translation>
    </message>
    <message>
        <source>Give</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>Zu&amp;rücknehmen</translation>
    </message>
    <message>
        <source>Leave the selected sessions to no driver</source>
        <translation>Die gewählten Sessions keinem Fahrer zuordnen</translation>
    </message>
    <message>
        <source>&amp;New downloads go to:</source>
        <translation>&amp;Neue Downloads an:</translation>
    </message>
    <message>
        <source>New downloads go to</source>
        <translation>Neue Downloads gehen an</translation>
    </message>
    <message>
        <source>Set G&amp;oal...</source>
        <translation>Ziel &amp;setzen...</translation>
    </message>
    <message>
        <source>Set or clear the goal of the driver picked in the Driver list</source>
        <translation>Das Ziel des in der Fahrerliste gewählten Fahrers setzen oder löschen</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Durchschnitt der letzten %1</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Red lights</source>
        <translation>Rotlichter</translation>
    </message>
    <message>
        <source>Shift 1</source>
        <translation>Schaltung 1</translation>
    </message>
    <message>
        <source>Shift 2</source>
        <translation>Schaltung 2</translation>
    </message>
    <message>
        <source>Shift 3</source>
        <translation>Schaltung 3</translation>
    </message>
    <message>
        <source>Shift 4</source>
        <translation>Schaltung 4</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Click a session, or press Enter, to show its run file in the main window</source>
        <translation>Eine Session anklicken oder Enter drücken, um ihre Laufdatei im Hauptfenster zu zeigen</translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation>S&amp;ynchronisieren</translation>
    </message>
    <message>
        <source>Send the sessions, drivers and goals new here to the club&apos;s server, and receive the other laptops&apos;</source>
        <translation>Die hier neuen Sessions, Fahrer und Ziele an den Server des Vereins senden und die der anderen Laptops empfangen</translation>
    </message>
    <message>
        <source>New downloads go to no driver.</source>
        <translation>Neue Downloads gehen an keinen Fahrer.</translation>
    </message>
    <message>
        <source>New downloads go to %1.</source>
        <translation>Neue Downloads gehen an %1.</translation>
    </message>
    <message>
        <source>Club: meeting the server...</source>
        <translation>Verein: Abgleich mit dem Server...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Not stored: %1. Try again once the other program is done with it.</source>
        <translation>Nicht gespeichert: %1. Erneut versuchen, sobald das andere Programm damit fertig ist.</translation>
    </message>
    <message>
        <source>The practice history is off: %1.</source>
        <translation>Der Trainingsverlauf ist aus: %1.</translation>
    </message>
    <message>
        <source>Select the sessions in the table first (Shift or Ctrl and a click for several).</source>
        <translation>Zuerst die Sessions in der Tabelle wählen (Umschalt oder Strg und ein Klick für mehrere).</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions taken back from their driver.</source>
        <translation>
            <numerusform>%n Session vom Fahrer zurückgenommen.</numerusform>
            <numerusform>%n Sessions von ihren Fahrern zurückgenommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions given to %1.</source>
        <translation>
            <numerusform>%n Session an %1 zugewiesen.</numerusform>
            <numerusform>%n Sessions an %1 zugewiesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal of %1 set: %2.</source>
        <translation>Ziel von %1 gesetzt: %2.</translation>
    </message>
    <message>
        <source>Goal of %1 cleared.</source>
        <translation>Ziel von %1 gelöscht.</translation>
    </message>
    <message>
        <source>Goal of %1</source>
        <translation>Ziel von %1</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>The largest share of a session&apos;s runs that may be red lights; empty: any share</source>
        <translation>Der größte Anteil der Läufe einer Session, der Rotlicht sein darf; leer: beliebiger Anteil</translation>
    </message>
    <message>
        <source>&amp;Average reaction time (s):</source>
        <translation>&amp;Durchschnittliche Reaktionszeit (s):</translation>
    </message>
    <message>
        <source>&amp;Largest spread (s):</source>
        <translation>&amp;Größte Streuung (s):</translation>
    </message>
    <message>
        <source>&amp;Red lights at most (% of runs):</source>
        <translation>&amp;Rotlichter höchstens (% der Läufe):</translation>
    </message>
    <message>
        <source>&amp;Set Goal</source>
        <translation>Ziel &amp;setzen</translation>
    </message>
    <message>
        <source>&amp;Clear Goal</source>
        <translation>Ziel &amp;löschen</translation>
    </message>
    <message>
        <source>The red-light limit is a percentage of the runs from 0 to 100, such as 10, or empty for any share.</source>
        <translation>Die Rotlicht-Grenze ist ein Prozentsatz der Läufe von 0 bis 100, etwa 10, oder leer für einen beliebigen Anteil.</translation>
    </message>
    <message>
        <source>The largest spread is a time in seconds from 0 to 10 with at most three decimals, such as %1.</source>
        <translation>Die größte Streuung ist eine Zeit in Sekunden von 0 bis 10 mit höchstens drei Nachkommastellen, etwa %1.</translation>
    </message>
    <message>
        <source>The average reaction time is a time in seconds from 0 to 10 with at most three decimals, such as %1.</source>
        <translation>Die durchschnittliche Reaktionszeit ist eine Zeit in Sekunden von 0 bis 10 mit höchstens drei Nachkommastellen, etwa %1.</translation>
    </message>
    <message>
        <source>%1 takes a day as yyyy-MM-dd, such as %2, or nothing for any day.</source>
        <translation>%1 nimmt einen Tag als JJJJ-MM-TT, etwa %2, oder nichts für jeden Tag.</translation>
    </message>
    <message>
        <source>From is after To: no session is in that period.</source>
        <translation>Von liegt nach Bis: In diesem Zeitraum gibt es keine Session.</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <extracomment>%1 is the number of sessions and runs (&quot;3 sessions, 40 runs&quot;), %2 a day.</extracomment>
        <translation>%1, am %2</translation>
    </message>
    <message>
        <source>%1, from %2 to %3</source>
        <extracomment>%1 is the number of sessions and runs (&quot;3 sessions, 40 runs&quot;), %2 and %3 days.</extracomment>
        <translation>%1, vom %2 bis %3</translation>
    </message>
    <message>
        <source>No practice history to show.</source>
        <translation>Kein Trainingsverlauf zu zeigen.</translation>
    </message>
    <message>
        <source>No sessions yet: run files are added as they are downloaded.</source>
        <translation>Noch keine Sessions: Laufdateien kommen hinzu, sobald sie heruntergeladen werden.</translation>
    </message>
    <message>
        <source>No sessions in this period.</source>
        <translation>Keine Sessions in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Average, %1</source>
        <translation>Durchschnitt, %1</translation>
    </message>
    <message>
        <source>Spread, %1</source>
        <translation>Streuung, %1</translation>
    </message>
    <message>
        <source>Shift averages (none in these sessions)</source>
        <translation>Mittlere Schaltzeiten (keine in diesen Sessions)</translation>
    </message>
    <message>
        <source>no sessions</source>
        <translation>keine Sessions</translation>
    </message>
    <message>
        <source>%1 from %2 to %3, %4</source>
        <translation>%1 vom %2 bis %3, %4</translation>
    </message>
    <message>
        <source>Reaction time chart</source>
        <translation>Diagramm der Reaktionszeit</translation>
    </message>
    <message>
        <source>Average and best reaction time in seconds, and the average of the last %1 points: %2</source>
        <translation>Durchschnittliche und beste Reaktionszeit in Sekunden und der Durchschnitt der letzten %1 Punkte: %2</translation>
    </message>
    <message>
        <source>Spread and red lights chart</source>
        <translation>Diagramm der Streuung und Rotlichter</translation>
    </message>
    <message>
        <source>Spread of the reaction times in seconds, and red lights in percent of the runs: %1</source>
        <translation>Streuung der Reaktionszeiten in Sekunden und Rotlichter in Prozent der Läufe: %1</translation>
    </message>
    <message>
        <source>Shift averages chart</source>
        <translation>Diagramm der mittleren Schaltzeiten</translation>
    </message>
    <message>
        <source>No shift times in these sessions</source>
        <translation>Keine Schaltzeiten in diesen Sessions</translation>
    </message>
    <message>
        <source>Shift averages in seconds: %1</source>
        <translation>Mittlere Schaltzeiten in Sekunden: %1</translation>
    </message>
    <message>
        <source>%1 has no goal: Set Goal sets a target average, a largest spread and a red-light limit.</source>
        <translation>%1 hat kein Ziel: Ziel setzen legt einen Zieldurchschnitt, eine größte Streuung und eine Rotlicht-Grenze fest.</translation>
    </message>
    <message>
        <source>Goal of %1: %2. %3.</source>
        <extracomment>%1 is the driver, %2 the goal&apos;s figures, %3 how many of the last sessions met it.</extracomment>
        <translation>Ziel von %1: %2. %3.</translation>
    </message>
    <message>
        <source>%1 %2 s (%3, %4)</source>
        <extracomment>A personal best: %1 is its name, %2 the seconds, %3 the session&apos;s day, %4 its file.</extracomment>
        <translation>%1 %2 s (%3, %4)</translation>
    </message>
    <message>
        <source>Best average (at most %1 % red lights)</source>
        <translation>Bester Durchschnitt (höchstens %1 % Rotlichter)</translation>
    </message>
    <message>
        <source>Best average</source>
        <translation>Bester Durchschnitt</translation>
    </message>
    <message>
        <source>Fastest reaction</source>
        <translation>Schnellste Reaktion</translation>
    </message>
    <message>
        <source>Lowest spread (at most %1 % red lights)</source>
        <translation>Geringste Streuung (höchstens %1 % Rotlichter)</translation>
    </message>
    <message>
        <source>Lowest spread</source>
        <translation>Geringste Streuung</translation>
    </message>
    <message>
        <source>Longest streak meeting the goal: %1 (to %2)</source>
        <extracomment>%1 is a number of sessions, %2 the day of the streak&apos;s last.</extracomment>
        <translation>Längste Serie mit erreichtem Ziel: %1 (bis %2)</translation>
    </message>
    <message>
        <source>Personal bests of %1</source>
        <translation>Persönliche Bestwerte von %1</translation>
    </message>
    <message>
        <source>Personal bests</source>
        <translation>Persönliche Bestwerte</translation>
    </message>
    <message>
        <source>Runs, %1</source>
        <translation>Läufe, %1</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Red lights, %1</source>
        <translation>Rotlichter, %1</translation>
    </message>
    <message>
        <source>%1 from %2 s</source>
        <extracomment>A bar of the distribution, for a screen reader: %1 runs from %2 seconds on.</extracomment>
        <translation>%1 ab %2 s</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Reaction times (runs per 0.01 s), red lights apart</source>
        <translation>Reaktionszeiten (Läufe je 0,01 s), Rotlichter getrennt</translation>
    </message>
    <message>
        <source>Reaction time distribution chart</source>
        <translation>Diagramm der Verteilung der Reaktionszeiten</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 red lights</source>
        <translation>
            <numerusform>%n Lauf, %1 Rotlichter</numerusform>
            <numerusform>%n Läufe, %1 Rotlichter</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the runs and red lights, %2 each bar&apos;s count.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is shown in the main window.</source>
        <translation>%1 wird im Hauptfenster gezeigt.</translation>
    </message>
    <message>
        <source>The run file %1 is not in the Statistics folder.</source>
        <translation>Die Laufdatei %1 ist nicht im Statistik-Ordner.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Without arguments, opens the Vantrelock Mirelon window: the practice tree&apos;s run files,
their charts and CSV export, the display picture, the settings and the practice history.
--report writes one run file&apos;s report, --history-report the practice history&apos;s, as PDF
or PNG by the output&apos;s name, without a window; --force replaces an existing file.
DATE is YYYY-MM-DD. The command-line tool is vantrelock (see vantrelock --help).
Exit status: 0 done, 1 a failure, 2 a usage error.
</source>
        <translation>Ohne Argumente öffnet sich das Fenster von Vantrelock Mirelon: die Laufdateien der Startampel,
ihre Diagramme und der CSV-Export, das Anzeigebild, die Einstellungen und der Trainingsverlauf.
--report schreibt den Bericht einer Laufdatei, --history-report den des Trainingsverlaufs, als PDF
oder PNG nach dem Namen der Ausgabe, ohne Fenster; --force ersetzt eine vorhandene Datei.
DATE ist JJJJ-MM-TT. Das Befehlszeilenwerkzeug ist vantrelock (siehe vantrelock --help).
Exit-Status: 0 erledigt, 1 ein Fehler, 2 ein Aufruffehler.
</translation>
    </message>
</context>
<context>
    <name>SessionTableModel</name>
    <message>
        <source>Goal met</source>
        <translation>Ziel erreicht</translation>
    </message>
    <message>
        <source>Goal not met</source>
        <translation>Ziel nicht erreicht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A table cell for a screen reader: %1 is its column, %2 its text (&quot;Average: 0.515&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The file&apos;s counts are not numbers: it has no figures to show</source>
        <translation>Die Zählwerte der Datei sind keine Zahlen: Sie hat keine Werte zu zeigen</translation>
    </message>
    <message>
        <source>This session met the goal</source>
        <translation>Diese Session hat das Ziel erreicht</translation>
    </message>
</context>
</TS>
