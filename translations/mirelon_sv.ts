<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>GoalLine</name>
    <message>
        <source>Goal</source>
        <translation>Mål</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>History…</source>
        <translation>Historik…</translation>
    </message>
    <message>
        <source>Club: not met: %1.</source>
        <translation>Klubben: inte nådd: %1.</translation>
    </message>
    <message>
        <source>Club: not met yet.</source>
        <translation>Klubben: inte nådd än.</translation>
    </message>
    <message numerus="yes">
        <source>%n laptops</source>
        <translation>
            <numerusform>%n bärbar dator</numerusform>
            <numerusform>%n bärbara datorer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Club: %Ln sessions from %1, met at %2</source>
        <extracomment>%1 is the number of laptops (&quot;3 laptops&quot;), %2 a time or a day and time.</extracomment>
        <translation>
            <numerusform>Klubben: %Ln pass från %1, synkad %2</numerusform>
            <numerusform>Klubben: %Ln pass från %1, synkad %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Club&apos;s Server</source>
        <translation>Klubbens server</translation>
    </message>
    <message>
        <source>The club&apos;s server asks for this laptop&apos;s password:</source>
        <translation>Klubbens server ber om den här datorns lösenord:</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>All devices</source>
        <translation>Alla enheter</translation>
    </message>
    <message>
        <source>Device not known (found in the folder)</source>
        <translation>Okänd enhet (hittad i mappen)</translation>
    </message>
    <message>
        <source>All drivers</source>
        <translation>Alla förare</translation>
    </message>
    <message>
        <source>No driver</source>
        <translation>Ingen förare</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Any day</source>
        <translation>Alla dagar</translation>
    </message>
    <message>
        <source>Reaction time (seconds)</source>
        <translation>Reaktionstid (sekunder)</translation>
    </message>
    <message>
        <source>Spread (seconds) and red lights (% of runs, right axis)</source>
        <translation>Spridning (sekunder) och rödljus (% av körningarna, höger axel)</translation>
    </message>
    <message>
        <source>Shift averages (seconds)</source>
        <translation>Växlingar i snitt (sekunder)</translation>
    </message>
    <message>
        <source>one point per session</source>
        <translation>en punkt per pass</translation>
    </message>
    <message>
        <source>Reaction time (seconds), by day</source>
        <translation>Reaktionstid (sekunder), per dag</translation>
    </message>
    <message>
        <source>Spread (seconds) and red lights (% of runs, right axis), by day</source>
        <translation>Spridning (sekunder) och rödljus (% av körningarna, höger axel), per dag</translation>
    </message>
    <message>
        <source>Shift averages (seconds), by day</source>
        <translation>Växlingar i snitt (sekunder), per dag</translation>
    </message>
    <message>
        <source>one point per day, the mean of its sessions</source>
        <translation>en punkt per dag, medelvärdet av dess pass</translation>
    </message>
    <message>
        <source>Reaction time (seconds), by week</source>
        <translation>Reaktionstid (sekunder), per vecka</translation>
    </message>
    <message>
        <source>Spread (seconds) and red lights (% of runs, right axis), by week</source>
        <translation>Spridning (sekunder) och rödljus (% av körningarna, höger axel), per vecka</translation>
    </message>
    <message>
        <source>Shift averages (seconds), by week</source>
        <translation>Växlingar i snitt (sekunder), per vecka</translation>
    </message>
    <message>
        <source>one point per week, the mean of its sessions</source>
        <translation>en punkt per vecka, medelvärdet av dess pass</translation>
    </message>
    <message>
        <source>Reaction time (seconds), by month</source>
        <translation>Reaktionstid (sekunder), per månad</translation>
    </message>
    <message>
        <source>Spread (seconds) and red lights (% of runs, right axis), by month</source>
        <translation>Spridning (sekunder) och rödljus (% av körningarna, höger axel), per månad</translation>
    </message>
    <message>
        <source>Shift averages (seconds), by month</source>
        <translation>Växlingar i snitt (sekunder), per månad</translation>
    </message>
    <message>
        <source>one point per month, the mean of its sessions</source>
        <translation>en punkt per månad, medelvärdet av dess pass</translation>
    </message>
    <message>
        <source>Reaction time (seconds), by year</source>
        <translation>Reaktionstid (sekunder), per år</translation>
    </message>
    <message>
        <source>Spread (seconds) and red lights (% of runs, right axis), by year</source>
        <translation>Spridning (sekunder) och rödljus (% av körningarna, höger axel), per år</translation>
    </message>
    <message>
        <source>Shift averages (seconds), by year</source>
        <translation>Växlingar i snitt (sekunder), per år</translation>
    </message>
    <message>
        <source>one point per year, the mean of its sessions</source>
        <translation>en punkt per år, medelvärdet av dess pass</translation>
    </message>
    <message>
        <source>Practice History</source>
        <translation>Träningshistorik</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Enhet:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>D&amp;river:</source>
        <translation>&amp;Förare:</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Förare</translation>
    </message>
    <message>
        <source>Only the sessions from or up to this day, typed as yyyy-MM-dd; empty for any day</source>
        <translation>Bara passen från eller till och med den här dagen, skriven som åååå-MM-dd; tom för alla dagar</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>F&amp;rån:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Till:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>T&amp;yp:</translation>
    </message>
    <message>
        <source>Kind of session</source>
        <translation>Typ av pass</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Träning</translation>
    </message>
    <message>
        <source>Rallycross</source>
        <translation>Rallycross</translation>
    </message>
    <message>
        <source>The charts, the bests, the goal and the distribution are of one kind of session</source>
        <translation>Diagrammen, bästa resultaten, målet och fördelningen gäller en typ av pass</translation>
    </message>
    <message>
        <source>Co&amp;mpare:</source>
        <translation>&amp;Jämför:</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Jämför med</translation>
    </message>
    <message>
        <source>A second driver beside the one picked in the Driver list</source>
        <translation>En andra förare bredvid den som är vald i förarlistan</translation>
    </message>
    <message>
        <source>&amp;Give to:</source>
        <translation>&amp;Ge till:</translation>
    </message>
    <message>
        <source>A driver&apos;s name, new or known: Give gives the sessions selected in the table to them</source>
        <translation>En förares namn, ny eller känd: Ge ger föraren de pass som är markerade i tabellen</translation>
    </message>
    <message>
        <source>Give the selected sessions to</source>
        <translation>Ge de markerade passen till</translation>
    </message>
    <message>
        <source>Give</source>
        <translation>Ge</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>Ta til&amp;lbaka</translation>
    </message>
    <message>
        <source>Leave the selected sessions to no driver</source>
        <translation>Lämna de markerade passen utan förare</translation>
    </message>
    <message>
        <source>&amp;New downloads go to:</source>
        <translation>&amp;Nya hämtningar går till:</translation>
    </message>
    <message>
        <source>New downloads go to</source>
        <translation>Nya hämtningar går till</translation>
    </message>
    <message>
        <source>Set G&amp;oal...</source>
        <translation>Sätt &amp;mål...</translation>
    </message>
    <message>
        <source>Set or clear the goal of the driver picked in the Driver list</source>
        <translation>Sätt eller ta bort målet för föraren som är vald i förarlistan</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Snitt av senaste %1</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Spridning</translation>
    </message>
    <message>
        <source>Red lights</source>
        <translation>Rödljus</translation>
    </message>
    <message>
        <source>Shift 1</source>
        <translation>Växling 1</translation>
    </message>
    <message>
        <source>Shift 2</source>
        <translation>Växling 2</translation>
    </message>
    <message>
        <source>Shift 3</source>
        <translation>Växling 3</translation>
    </message>
    <message>
        <source>Shift 4</source>
        <translation>Växling 4</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Click a session, or press Enter, to show its run file in the main window</source>
        <translation>Klicka på ett pass, eller tryck på Enter, för att visa dess körfil i huvudfönstret</translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation>&amp;Synka</translation>
    </message>
    <message>
        <source>Send the sessions, drivers and goals new here to the club&apos;s server, and receive the other laptops&apos;</source>
        <translation>Skicka passen, förarna och målen som är nya här till klubbens server, och ta emot de andra datorernas</translation>
    </message>
    <message>
        <source>New downloads go to no driver.</source>
        <translation>Nya hämtningar går inte till någon förare.</translation>
    </message>
    <message>
        <source>New downloads go to %1.</source>
        <translation>Nya hämtningar går till %1.</translation>
    </message>
    <message>
        <source>Club: meeting the server...</source>
        <translation>Klubben: kontaktar servern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Not stored: %1. Try again once the other program is done with it.</source>
        <translation>Inte sparat: %1. Försök igen när det andra programmet är klart med den.</translation>
    </message>
    <message>
        <source>The practice history is off: %1.</source>
        <translation>Träningshistoriken är avstängd: %1.</translation>
    </message>
    <message>
        <source>Select the sessions in the table first (Shift or Ctrl and a click for several).</source>
        <translation>Markera passen i tabellen först (Skift eller Ctrl och ett klick för flera).</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions taken back from their driver.</source>
        <translation>
            <numerusform>%n pass tillbakataget från sin förare.</numerusform>
            <numerusform>%n pass tillbakatagna från sina förare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions given to %1.</source>
        <translation>
            <numerusform>%n pass givet till %1.</numerusform>
            <numerusform>%n pass givna till %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal of %1 set: %2.</source>
        <translation>Målet för %1 satt: %2.</translation>
    </message>
    <message>
        <source>Goal of %1 cleared.</source>
        <translation>Målet för %1 borttaget.</translation>
    </message>
    <message>
        <source>Goal of %1</source>
        <translation>Målet för %1</translation>
    </message>
    <message>
        <source>any</source>
        <translation>valfri</translation>
    </message>
    <message>
        <source>The largest share of a session&apos;s runs that may be red lights; empty: any share</source>
        <translation>Den största andelen av ett pass körningar som får vara rödljus; tom: valfri andel</translation>
    </message>
    <message>
        <source>&amp;Average reaction time (s):</source>
        <translation>&amp;Snittreaktionstid (s):</translation>
    </message>
    <message>
        <source>&amp;Largest spread (s):</source>
        <translation>Stö&amp;rsta spridning (s):</translation>
    </message>
    <message>
        <source>&amp;Red lights at most (% of runs):</source>
        <translation>Rö&amp;dljus högst (% av körningarna):</translation>
    </message>
    <message>
        <source>&amp;Set Goal</source>
        <translation>Sätt &amp;mål</translation>
    </message>
    <message>
        <source>&amp;Clear Goal</source>
        <translation>Ta &amp;bort mål</translation>
    </message>
    <message>
        <source>The red-light limit is a percentage of the runs from 0 to 100, such as 10, or empty for any share.</source>
        <translation>Rödljusgränsen är en andel av körningarna i procent från 0 till 100, till exempel 10, eller tom för valfri andel.</translation>
    </message>
    <message>
        <source>The largest spread is a time in seconds from 0 to 10 with at most three decimals, such as %1.</source>
        <translation>Största spridning är en tid i sekunder från 0 till 10 med högst tre decimaler, till exempel %1.</translation>
    </message>
    <message>
        <source>The average reaction time is a time in seconds from 0 to 10 with at most three decimals, such as %1.</source>
        <translation>Snittreaktionstiden är en tid i sekunder från 0 till 10 med högst tre decimaler, till exempel %1.</translation>
    </message>
    <message>
        <source>%1 takes a day as yyyy-MM-dd, such as %2, or nothing for any day.</source>
        <translation>%1 tar en dag som åååå-MM-dd, till exempel %2, eller ingenting för alla dagar.</translation>
    </message>
    <message>
        <source>From is after To: no session is in that period.</source>
        <translation>Från ligger efter Till: inget pass finns i den perioden.</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <extracomment>%1 is the number of sessions and runs (&quot;3 sessions, 40 runs&quot;), %2 a day.</extracomment>
        <translation>%1, den %2</translation>
    </message>
    <message>
        <source>%1, from %2 to %3</source>
        <extracomment>%1 is the number of sessions and runs (&quot;3 sessions, 40 runs&quot;), %2 and %3 days.</extracomment>
        <translation>%1, från %2 till %3</translation>
    </message>
    <message>
        <source>No practice history to show.</source>
        <translation>Ingen träningshistorik att visa.</translation>
    </message>
    <message>
        <source>No sessions yet: run files are added as they are downloaded.</source>
        <translation>Inga pass än: körfiler läggs till när de hämtas.</translation>
    </message>
    <message>
        <source>No sessions in this period.</source>
        <translation>Inga pass i den här perioden.</translation>
    </message>
    <message>
        <source>Average, %1</source>
        <translation>Snitt, %1</translation>
    </message>
    <message>
        <source>Spread, %1</source>
        <translation>Spridning, %1</translation>
    </message>
    <message>
        <source>Shift averages (none in these sessions)</source>
        <translation>Växlingar i snitt (inga i de här passen)</translation>
    </message>
    <message>
        <source>no sessions</source>
        <translation>inga pass</translation>
    </message>
    <message>
        <source>%1 from %2 to %3, %4</source>
        <translation>%1 från %2 till %3, %4</translation>
    </message>
    <message>
        <source>Reaction time chart</source>
        <translation>Diagram över reaktionstid</translation>
    </message>
    <message>
        <source>Average and best reaction time in seconds, and the average of the last %1 points: %2</source>
        <translation>Snitt och bästa reaktionstid i sekunder, och snittet av de senaste %1 punkterna: %2</translation>
    </message>
    <message>
        <source>Spread and red lights chart</source>
        <translation>Diagram över spridning och rödljus</translation>
    </message>
    <message>
        <source>Spread of the reaction times in seconds, and red lights in percent of the runs: %1</source>
        <translation>Reaktionstidernas spridning i sekunder, och rödljus i procent av körningarna: %1</translation>
    </message>
    <message>
        <source>Shift averages chart</source>
        <translation>Diagram över växlingar i snitt</translation>
    </message>
    <message>
        <source>No shift times in these sessions</source>
        <translation>Inga växlingstider i de här passen</translation>
    </message>
    <message>
        <source>Shift averages in seconds: %1</source>
        <translation>Växlingar i snitt i sekunder: %1</translation>
    </message>
    <message>
        <source>%1 has no goal: Set Goal sets a target average, a largest spread and a red-light limit.</source>
        <translation>%1 har inget mål: Sätt mål sätter ett målsnitt, en största spridning och en rödljusgräns.</translation>
    </message>
    <message>
        <source>Goal of %1: %2. %3.</source>
        <extracomment>%1 is the driver, %2 the goal&apos;s figures, %3 how many of the last sessions met it.</extracomment>
        <translation>Målet för %1: %2. %3.</translation>
    </message>
    <message>
        <source>%1 %2 s (%3, %4)</source>
        <extracomment>A personal best: %1 is its name, %2 the seconds, %3 the session&apos;s day, %4 its file.</extracomment>
        <translation>%1 %2 s (%3, %4)</translation>
    </message>
    <message>
        <source>Best average (at most %1 % red lights)</source>
        <translation>Bästa snitt (högst %1 % rödljus)</translation>
    </message>
    <message>
        <source>Best average</source>
        <translation>Bästa snitt</translation>
    </message>
    <message>
        <source>Fastest reaction</source>
        <translation>Snabbaste reaktion</translation>
    </message>
    <message>
        <source>Lowest spread (at most %1 % red lights)</source>
        <translation>Minsta spridning (högst %1 % rödljus)</translation>
    </message>
    <message>
        <source>Lowest spread</source>
        <translation>Minsta spridning</translation>
    </message>
    <message>
        <source>Longest streak meeting the goal: %1 (to %2)</source>
        <extracomment>%1 is a number of sessions, %2 the day of the streak&apos;s last.</extracomment>
        <translation>Längsta svit som nådde målet: %1 (till %2)</translation>
    </message>
    <message>
        <source>Personal bests of %1</source>
        <translation>Personbästa för %1</translation>
    </message>
    <message>
        <source>Personal bests</source>
        <translation>Personbästa</translation>
    </message>
    <message>
        <source>Runs, %1</source>
        <translation>Körningar, %1</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Körningar</translation>
    </message>
    <message>
        <source>Red lights, %1</source>
        <translation>Rödljus, %1</translation>
    </message>
    <message>
        <source>%1 from %2 s</source>
        <extracomment>A bar of the distribution, for a screen reader: %1 runs from %2 seconds on.</extracomment>
        <translation>%1 från %2 s</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rött</translation>
    </message>
    <message>
        <source>Reaction times (runs per 0.01 s), red lights apart</source>
        <translation>Reaktionstider (körningar per 0,01 s), rödljus för sig</translation>
    </message>
    <message>
        <source>Reaction time distribution chart</source>
        <translation>Diagram över reaktionstidernas fördelning</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 red lights</source>
        <translation>
            <numerusform>%n körning, %1 rödljus</numerusform>
            <numerusform>%n körningar, %1 rödljus</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the runs and red lights, %2 each bar&apos;s count.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is shown in the main window.</source>
        <translation>%1 visas i huvudfönstret.</translation>
    </message>
    <message>
        <source>The run file %1 is not in the Statistics folder.</source>
        <translation>Körfilen %1 finns inte i statistikmappen.</translation>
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
        <translation>Utan argument öppnas fönstret i Vantrelock Mirelon: startträdets körfiler,
deras diagram och CSV-export, displaybilden, inställningarna och träningshistoriken.
--report skriver en körfils rapport, --history-report träningshistorikens, som PDF
eller PNG efter utdatans namn, utan fönster; --force ersätter en befintlig fil.
DATE är ÅÅÅÅ-MM-DD. Kommandoradsverktyget är vantrelock (se vantrelock --help).
Slutstatus: 0 klart, 1 ett fel, 2 ett användningsfel.
</translation>
    </message>
</context>
<context>
    <name>SessionTableModel</name>
    <message>
        <source>Goal met</source>
        <translation>Mål nått</translation>
    </message>
    <message>
        <source>Goal not met</source>
        <translation>Mål inte nått</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A table cell for a screen reader: %1 is its column, %2 its text (&quot;Average: 0.515&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The file&apos;s counts are not numbers: it has no figures to show</source>
        <translation>Filens antal är inte tal: den har inga värden att visa</translation>
    </message>
    <message>
        <source>This session met the goal</source>
        <translation>Det här passet nådde målet</translation>
    </message>
</context>
</TS>
