<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Cli</name>
    <message>
        <source>interrupted</source>
        <translation>avbruten</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>inget kommando angivet</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>okänt kommando &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no --port</source>
        <extracomment>%1 is a command&apos;s name, such as &quot;show&quot;</extracomment>
        <translation>%1 tar ingen --port</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a command&apos;s name, %2 what it takes as written in its help, such as &quot;show needs RUNFILE&quot;</extracomment>
        <translation>%1 behöver %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>oväntat argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;vantrelock %1 --help&apos;.</source>
        <translation>Se &apos;vantrelock %1 --help&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;vantrelock --help&apos;.</source>
        <translation>Se &apos;vantrelock --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: vantrelock %1 [options]</source>
        <extracomment>%1 is a command and its arguments, such as &quot;export RUNFILE&quot;; they stay as written</extracomment>
        <translation>Användning: vantrelock %1 [alternativ]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>The Vantrelock practice tree from the command line: the same exchanges, files and
conversions as the Vantrelock Mirelon window.
</source>
        <translation>Startträdet Vantrelock från kommandoraden: samma kommunikation, filer och
konverteringar som i fönstret i Vantrelock Mirelon.
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Kommandon:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the device or a file failed, 2 bad arguments.
&apos;vantrelock COMMAND --help&apos; describes a command.
</source>
        <translation>Slutstatus: 0 klart, 1 fel i enheten eller en fil, 2 felaktiga argument.
&apos;vantrelock COMMAND --help&apos; beskriver ett kommando.
</translation>
    </message>
    <message>
        <source>The club&apos;s tables are made. To give a member&apos;s role (here &quot;member&quot;) what a member needs, run as the database&apos;s owner:</source>
        <extracomment>The SQL statements follow on the next lines; &quot;member&quot; is the role&apos;s name in them</extracomment>
        <translation>Klubbens tabeller är skapade. För att ge en medlems roll (här &quot;member&quot;) det en medlem behöver, kör som databasens ägare:</translation>
    </message>
    <message>
        <source>it takes a name</source>
        <translation>kräver ett namn</translation>
    </message>
    <message>
        <source>the practice history cannot be written: %1</source>
        <translation>kan inte skriva träningshistoriken: %1</translation>
    </message>
    <message>
        <source>No club&apos;s server is set any more.</source>
        <translation>Ingen klubbserver är inställd längre.</translation>
    </message>
    <message>
        <source>The club&apos;s server is set; this laptop meets it as %1.</source>
        <extracomment>%1 is the name this laptop has on the club&apos;s server</extracomment>
        <translation>Klubbens server är inställd; den här datorn synkar med den som %1.</translation>
    </message>
    <message>
        <source>No club&apos;s server is set.</source>
        <translation>Ingen klubbserver är inställd.</translation>
    </message>
    <message>
        <source>Club&apos;s server: %1</source>
        <extracomment>%1 is the server&apos;s connection string</extracomment>
        <translation>Klubbens server: %1</translation>
    </message>
    <message>
        <source>This laptop: %1</source>
        <extracomment>%1 is the name this laptop has on the club&apos;s server</extracomment>
        <translation>Den här datorn: %1</translation>
    </message>
    <message>
        <source>Last met: %1</source>
        <extracomment>%1 is when this laptop last met the club&apos;s server</extracomment>
        <translation>Senast synkad: %1</translation>
    </message>
    <message>
        <source>Not met yet.</source>
        <translation>Inte synkad än.</translation>
    </message>
    <message>
        <source>no club&apos;s server is set; set one with &apos;vantrelock club set CONNINFO&apos;</source>
        <translation>ingen klubbserver är inställd; ställ in en med &apos;vantrelock club set CONNINFO&apos;</translation>
    </message>
    <message>
        <source>list the serial ports with the number the Setup dialog uses for each</source>
        <translation>lista serieportarna, var och en med numret som dialogen Portinställning använder för den</translation>
    </message>
    <message>
        <source>connect, print version, serial number and rallycross, disconnect</source>
        <translation>anslut, skriv ut version, serienummer och rallycross, koppla från</translation>
    </message>
    <message>
        <source>download every run file into a folder and print each stored path</source>
        <translation>hämta alla körfiler till en mapp och skriv ut varje sparad sökväg</translation>
    </message>
    <message>
        <source>where to store them (default: the program&apos;s Statistics folder)</source>
        <translation>var de sparas (standard: programmets statistikmapp)</translation>
    </message>
    <message>
        <source>the driver the sessions go to (default: the one new downloads go to; &quot;&quot; for none)</source>
        <translation>föraren som passen går till (standard: den som nya hämtningar går till; &quot;&quot; för ingen)</translation>
    </message>
    <message>
        <source>delete the run files on the device, asking first</source>
        <translation>ta bort körfilerna på enheten, efter en fråga</translation>
    </message>
    <message>
        <source>do not ask</source>
        <translation>fråga inte</translation>
    </message>
    <message>
        <source>print a run file&apos;s figures and a table of its runs</source>
        <translation>skriv ut en körfils värden och en tabell över dess körningar</translation>
    </message>
    <message>
        <source>write a run file&apos;s runs and figures as CSV</source>
        <translation>skriv en körfils körningar och värden som CSV</translation>
    </message>
    <message>
        <source>the CSV file (default: the run file&apos;s name with .csv; - for standard output)</source>
        <translation>CSV-filen (standard: körfilens namn med .csv; - för standard ut)</translation>
    </message>
    <message>
        <source>replace the CSV file if it exists</source>
        <translation>ersätt CSV-filen om den finns</translation>
    </message>
    <message>
        <source>print the practice history: one line per run file brought home, oldest first</source>
        <translation>skriv ut träningshistoriken: en rad per hämtad körfil, äldst först</translation>
    </message>
    <message>
        <source>only the sessions of the device with this serial number</source>
        <translation>bara passen från enheten med det här serienumret</translation>
    </message>
    <message>
        <source>only the sessions of this driver (&quot;&quot; for those of none)</source>
        <translation>bara den här förarens pass (&quot;&quot; för dem utan förare)</translation>
    </message>
    <message>
        <source>CSV as Export writes it (dates as yyyy-MM-dd HH:mm:ss)</source>
        <translation>CSV som exporten skriver den (datum som ÅÅÅÅ-MM-DD hh:mm:ss)</translation>
    </message>
    <message>
        <source>only the sessions from this day on (yyyy-MM-dd)</source>
        <translation>bara passen från och med den här dagen (ÅÅÅÅ-MM-DD)</translation>
    </message>
    <message>
        <source>only the sessions up to this day (yyyy-MM-dd)</source>
        <translation>bara passen till och med den här dagen (ÅÅÅÅ-MM-DD)</translation>
    </message>
    <message>
        <source>the summary of the rallycross sessions (default: drag practice)</source>
        <translation>sammanfattningen av rallycrosspassen (standard: dragträning)</translation>
    </message>
    <message>
        <source>print the personal bests, the trend and the reaction times&apos; distribution</source>
        <translation>skriv ut personbästa, trenden och reaktionstidernas fördelning</translation>
    </message>
    <message>
        <source>with --summary --driver: a second driver side by side</source>
        <translation>med --summary --driver: en andra förare sida vid sida</translation>
    </message>
    <message>
        <source>give the sessions of these run files (found by their content) to a driver</source>
        <translation>ge passen från de här körfilerna (hittade efter innehåll) till en förare</translation>
    </message>
    <message>
        <source>the driver, made when new (&quot;&quot; takes the sessions back)</source>
        <translation>föraren, skapas om den är ny (&quot;&quot; tar tillbaka passen)</translation>
    </message>
    <message>
        <source>set a driver&apos;s goal: a target average and a largest spread</source>
        <translation>sätt en förares mål: ett målsnitt och en största spridning</translation>
    </message>
    <message>
        <source>the driver, made when new</source>
        <translation>föraren, skapas om den är ny</translation>
    </message>
    <message>
        <source>the target average reaction time, such as 0.510</source>
        <translation>målet för snittreaktionstiden, till exempel 0.510</translation>
    </message>
    <message>
        <source>the largest spread, such as 0.020</source>
        <translation>den största spridningen, till exempel 0.020</translation>
    </message>
    <message>
        <source>the largest share of a session&apos;s runs that may be red lights (default: any)</source>
        <translation>den största andelen av ett pass körningar som får vara rödljus (standard: valfri)</translation>
    </message>
    <message>
        <source>remove the driver&apos;s goal</source>
        <translation>ta bort förarens mål</translation>
    </message>
    <message>
        <source>make a club&apos;s tables on its PostgreSQL server and print what a member&apos;s role needs</source>
        <translation>skapa en klubbs tabeller på dess PostgreSQL-server och skriv ut vad en medlems roll behöver</translation>
    </message>
    <message>
        <source>remember the club&apos;s server for this computer (&quot;&quot; forgets it)</source>
        <translation>kom ihåg klubbens server för den här datorn (&quot;&quot; glömmer den)</translation>
    </message>
    <message>
        <source>this laptop&apos;s name there (default: the computer&apos;s)</source>
        <translation>den här datorns namn där (standard: datorns eget)</translation>
    </message>
    <message>
        <source>say which club&apos;s server is set and when this laptop last met it</source>
        <translation>säg vilken klubbserver som är inställd och när den här datorn senast synkade med den</translation>
    </message>
    <message>
        <source>send the sessions, drivers and goals new here to the club&apos;s server, and receive the others&apos;</source>
        <translation>skicka de pass, förare och mål som är nya här till klubbens server och ta emot de andras</translation>
    </message>
    <message>
        <source>connect and print the practice settings</source>
        <translation>anslut och skriv ut träningsinställningarna</translation>
    </message>
    <message>
        <source>print the rallycross settings too</source>
        <translation>skriv även ut rallycrossinställningarna</translation>
    </message>
    <message>
        <source>write the working bitmap, user.txt and user.raw for a picture, fitted to 480 x 272</source>
        <translation>skriv arbetsbitmappen, user.txt och user.raw för en bild, anpassad till 480 x 272</translation>
    </message>
    <message>
        <source>where to write them (default: the program folder)</source>
        <translation>var de skrivs (standard: programmappen)</translation>
    </message>
    <message>
        <source>fit a picture and upload it to the device&apos;s display</source>
        <translation>anpassa en bild och skicka den till enhetens display</translation>
    </message>
    <message>
        <source>show the device&apos;s stored picture on its display</source>
        <translation>visa enhetens sparade bild på dess display</translation>
    </message>
    <message>
        <source>delete the device&apos;s stored picture</source>
        <translation>ta bort enhetens sparade bild</translation>
    </message>
    <message>
        <source>the port: a number as the Setup dialog takes it, or a device path (default: the only USB serial port, or VANTRELOCK_PORT)</source>
        <translation>porten: ett nummer som dialogen Portinställning tar det, eller en enhetssökväg (standard: den enda seriella USB-porten eller VANTRELOCK_PORT)</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>visa den här hjälpen</translation>
    </message>
    <message>
        <source>print the version and the licence</source>
        <translation>skriv ut versionen och licensen</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>varning: %1</translation>
    </message>
    <message>
        <source>--port takes a number from 1 or a device path</source>
        <translation>--port tar ett nummer från 1 eller en enhetssökväg</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; its answer may be misread</source>
        <translation>enhetens svar kom ur takt; dess svar kan vara felläst</translation>
    </message>
    <message>
        <source>no USB serial port found</source>
        <translation>ingen seriell USB-port hittades</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Serienummer: %1</translation>
    </message>
    <message>
        <source>Rallycross: yes</source>
        <translation>Rallycross: ja</translation>
    </message>
    <message>
        <source>Rallycross: no</source>
        <translation>Rallycross: nej</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; the version and serial number may be misread</source>
        <translation>enhetens svar kom ur takt; version och serienummer kan vara fellästa</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>kan inte skapa mappen %1</translation>
    </message>
    <message>
        <source>Downloading rallycross run file %1 of %2</source>
        <translation>Hämtar rallycrosskörfil %1 av %2</translation>
    </message>
    <message>
        <source>Downloading run file %1 of %2</source>
        <translation>Hämtar körfil %1 av %2</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; run files may be missing</source>
        <translation>enhetens svar kom ur takt; körfiler kan saknas</translation>
    </message>
    <message numerus="yes">
        <source>the device&apos;s replies went out of step; the %n run files stored may be misread, and others may be missing</source>
        <translation>
            <numerusform>enhetens svar kom ur takt; den sparade körfilen kan vara felläst, och andra kan saknas</numerusform>
            <numerusform>enhetens svar kom ur takt; de %n sparade körfilerna kan vara fellästa, och andra kan saknas</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete All Statistics Files from Vantrelock?</source>
        <translation>Ta bort alla statistikfiler från Vantrelock?</translation>
    </message>
    <message>
        <source>nothing deleted</source>
        <translation>inget borttaget</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; its answers to the deletion may be misread</source>
        <translation>enhetens svar kom ur takt; dess svar på borttagningen kan vara fellästa</translation>
    </message>
    <message>
        <source>Run files deleted; the device had no rallycross files to delete.</source>
        <translation>Körfilerna borttagna; enheten hade inga rallycrossfiler att ta bort.</translation>
    </message>
    <message>
        <source>Run files and rallycross run files deleted.</source>
        <translation>Körfiler och rallycrosskörfiler borttagna.</translation>
    </message>
    <message>
        <source>Run files deleted.</source>
        <translation>Körfilerna borttagna.</translation>
    </message>
    <message>
        <source>(unknown code)</source>
        <translation>(okänd kod)</translation>
    </message>
    <message>
        <source>the device has no rallycross settings</source>
        <translation>enheten har inga rallycrossinställningar</translation>
    </message>
    <message>
        <source>Rallycross:</source>
        <translation>Rallycross:</translation>
    </message>
    <message>
        <source>the device refused its rallycross settings</source>
        <translation>enheten vägrade lämna ut sina rallycrossinställningar</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; the settings printed may be misread</source>
        <translation>enhetens svar kom ur takt; de utskrivna inställningarna kan vara fellästa</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fil: %1</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Körningar: %1</translation>
    </message>
    <message>
        <source>Reds: %1</source>
        <translation>Rödljus: %1</translation>
    </message>
    <message>
        <source>Wins: %1</source>
        <translation>Vinster: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>Snitt: %1</translation>
    </message>
    <message>
        <source>Spread: %1</source>
        <translation>Spridning: %1</translation>
    </message>
    <message>
        <source>Shift averages: %1</source>
        <translation>Växlingar i snitt: %1</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The heading of the table&apos;s column of run numbers</extracomment>
        <translation>Körning</translation>
    </message>
    <message>
        <source>RT</source>
        <extracomment>The heading of the table&apos;s column of reaction times</extracomment>
        <translation>RT</translation>
    </message>
    <message>
        <source>Bump</source>
        <extracomment>The heading of the table&apos;s column of bump counts</extracomment>
        <translation>Bump</translation>
    </message>
    <message>
        <source>S%1</source>
        <extracomment>The heading of the table&apos;s column of the times of shift %1 (1 to 4)</extracomment>
        <translation>V%1</translation>
    </message>
    <message>
        <source>%1 is the run file itself; name another CSV file with -o</source>
        <translation>%1 är själva körfilen; ange en annan CSV-fil med -o</translation>
    </message>
    <message>
        <source>%1 already exists; --force replaces it</source>
        <translation>%1 finns redan; --force ersätter den</translation>
    </message>
    <message>
        <source>%1 cannot be negative: &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name, such as --spread, %2 the value given</extracomment>
        <translation>%1 kan inte vara negativ: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 takes seconds from 0 to 10 with at most three decimals, such as 0.510: &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name, such as --spread, %2 the value given</extracomment>
        <translation>%1 tar sekunder från 0 till 10 med högst tre decimaler, till exempel 0.510: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--summary and --csv do not go together</source>
        <translation>--summary och --csv går inte ihop</translation>
    </message>
    <message>
        <source>--compare goes with --summary and --driver NAME</source>
        <translation>--compare hör ihop med --summary och --driver NAME</translation>
    </message>
    <message>
        <source>it takes a driver&apos;s name</source>
        <translation>kräver en förares namn</translation>
    </message>
    <message>
        <source>there is no practice history to show</source>
        <translation>det finns ingen träningshistorik att visa</translation>
    </message>
    <message>
        <source>%1, device %2, of %3</source>
        <extracomment>A session in a list: %1 is when it arrived, %2 the device&apos;s serial number, %3 the driver&apos;s name</extracomment>
        <translation>%1, enhet %2, förare %3</translation>
    </message>
    <message>
        <source>%1, device %2, of no driver</source>
        <extracomment>A session in a list: %1 is when it arrived, %2 the device&apos;s serial number</extracomment>
        <translation>%1, enhet %2, utan förare</translation>
    </message>
    <message>
        <source>%1, an unknown device, of %2</source>
        <extracomment>A session in a list: %1 is when it arrived, %2 the driver&apos;s name</extracomment>
        <translation>%1, okänd enhet, förare %2</translation>
    </message>
    <message>
        <source>%1, an unknown device, of no driver</source>
        <extracomment>A session in a list: %1 is when it arrived</extracomment>
        <translation>%1, okänd enhet, utan förare</translation>
    </message>
    <message>
        <source>assign needs --driver NAME (--driver &quot;&quot; takes the sessions back)</source>
        <translation>assign behöver --driver NAME (--driver &quot;&quot; tar tillbaka passen)</translation>
    </message>
    <message>
        <source>the practice history cannot be changed</source>
        <translation>träningshistoriken kan inte ändras</translation>
    </message>
    <message>
        <source>the run file %1 is not in the practice history</source>
        <translation>körfilen %1 finns inte i träningshistoriken</translation>
    </message>
    <message>
        <source>cannot read the run file %1</source>
        <translation>kan inte läsa körfilen %1</translation>
    </message>
    <message>
        <source>the practice history has no session of the run file %1</source>
        <translation>träningshistoriken har inget pass från körfilen %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The end of a list of sessions cut short: %n more sessions</extracomment>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the name %1 could mean %n sessions (%2); give the path of the run file itself</source>
        <extracomment>%1 is a run file&apos;s name, %2 the list of the sessions it could mean</extracomment>
        <translation>
            <numerusform>namnet %1 kan betyda %n pass (%2); ange sökvägen till själva körfilen</numerusform>
            <numerusform>namnet %1 kan betyda %n pass (%2); ange sökvägen till själva körfilen</numerusform>
        </translation>
    </message>
    <message>
        <source>the sessions could not be given to the driver</source>
        <translation>passen kunde inte ges till föraren</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions taken back from their driver</source>
        <translation>
            <numerusform>%n pass tillbakataget från sin förare</numerusform>
            <numerusform>%n pass tillbakatagna från sina förare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions given to %1</source>
        <translation>
            <numerusform>%n pass givet till %1</numerusform>
            <numerusform>%n pass givna till %1</numerusform>
        </translation>
    </message>
    <message>
        <source>goal needs --driver NAME</source>
        <translation>goal behöver --driver NAME</translation>
    </message>
    <message>
        <source>goal needs a driver&apos;s name</source>
        <translation>goal behöver en förares namn</translation>
    </message>
    <message>
        <source>--clear takes no --average, --spread or --red-lights</source>
        <translation>--clear tar inte --average, --spread eller --red-lights</translation>
    </message>
    <message>
        <source>goal needs --average SECONDS and --spread SECONDS, or --clear</source>
        <translation>goal behöver --average SECONDS och --spread SECONDS, eller --clear</translation>
    </message>
    <message>
        <source>--red-lights takes a percentage from 0 to 100, such as 10: &apos;%1&apos;</source>
        <translation>--red-lights tar en procentsats från 0 till 100, till exempel 10: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the goal could not be stored</source>
        <translation>målet kunde inte sparas</translation>
    </message>
    <message>
        <source>Goal for %1: average %2 s, spread %3 s, at most %4 % red lights</source>
        <extracomment>%1 is the driver&apos;s name, %2 and %3 seconds, %4 a percentage</extracomment>
        <translation>Mål för %1: snitt %2 s, spridning %3 s, högst %4 % rödljus</translation>
    </message>
    <message>
        <source>Goal for %1: average %2 s, spread %3 s</source>
        <extracomment>%1 is the driver&apos;s name, %2 and %3 seconds</extracomment>
        <translation>Mål för %1: snitt %2 s, spridning %3 s</translation>
    </message>
    <message>
        <source>Goal for %1 cleared</source>
        <translation>Målet för %1 borttaget</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a picture&apos;s file, %2 what is wrong with it</extracomment>
        <translation>kan inte läsa %1: %2</translation>
    </message>
    <message>
        <source>Fitted to %1 x %2 pixels.</source>
        <translation>Anpassad till %1 x %2 pixlar.</translation>
    </message>
    <message>
        <source>Sending image: piece %1 of %2</source>
        <translation>Skickar bild: del %1 av %2</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; its answers to the upload may be misread</source>
        <translation>enhetens svar kom ur takt; dess svar på överföringen kan vara fellästa</translation>
    </message>
</context>
<context>
    <name>Club</name>
    <message>
        <source>out of memory</source>
        <translation>slut på minne</translation>
    </message>
    <message>
        <source>the connection string is empty</source>
        <translation>anslutningssträngen är tom</translation>
    </message>
    <message>
        <source>the connection string is not one PostgreSQL reads: %1</source>
        <translation>anslutningssträngen är inte en som PostgreSQL kan läsa: %1</translation>
    </message>
    <message>
        <source>the connection string holds a password, which the program never writes into its files; keep it in ~/.pgpass instead</source>
        <translation>anslutningssträngen innehåller ett lösenord, som programmet aldrig skriver i sina filer; spara det i ~/.pgpass i stället</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (on Debian: apt install libqt6sql6-psql)</source>
        <translation>Qt:s PostgreSQL-drivrutin är inte installerad (på Debian: apt install libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>the club&apos;s server refused the password: %1</source>
        <translation>klubbens server avvisade lösenordet: %1</translation>
    </message>
    <message>
        <source>the club&apos;s server cannot be reached: %1</source>
        <translation>klubbens server kan inte nås: %1</translation>
    </message>
    <message>
        <source>the club&apos;s server cannot be read: %1</source>
        <translation>klubbens server kan inte läsas: %1</translation>
    </message>
    <message>
        <source>the database already holds a club&apos;s tables (version %1)</source>
        <translation>databasen har redan en klubbs tabeller (version %1)</translation>
    </message>
    <message>
        <source>the club&apos;s server cannot be written: %1</source>
        <translation>klubbens server kan inte skrivas till: %1</translation>
    </message>
    <message>
        <source>the club&apos;s tables cannot be made: %1</source>
        <translation>klubbens tabeller kan inte skapas: %1</translation>
    </message>
    <message>
        <source>the connection to the club&apos;s server is lost</source>
        <translation>anslutningen till klubbens server har brutits</translation>
    </message>
    <message>
        <source>the practice history cannot be written: %1</source>
        <translation>träningshistoriken kan inte skrivas: %1</translation>
    </message>
    <message>
        <source>the club&apos;s server has no club&apos;s tables yet; its administrator makes them with &apos;vantrelock club init&apos;</source>
        <translation>klubbens server har inga klubbtabeller än; dess administratör skapar dem med &apos;vantrelock club init&apos;</translation>
    </message>
    <message>
        <source>the club&apos;s server holds tables of a newer version of the program (%1, this one knows %2); update the program to meet it</source>
        <extracomment>%1 and %2 are the versions of the club&apos;s tables.</extracomment>
        <translation>klubbens server har tabeller från en nyare version av programmet (%1, den här känner till %2); uppdatera programmet för att synka med den</translation>
    </message>
    <message>
        <source>the sync with the club&apos;s server stopped: %1</source>
        <translation>synkningen med klubbens server avbröts: %1</translation>
    </message>
    <message>
        <source>the goal of %1 (from %2)</source>
        <translation>målet för %1 (från %2)</translation>
    </message>
    <message>
        <source>the practice history cannot be read: %1</source>
        <translation>träningshistoriken kan inte läsas: %1</translation>
    </message>
    <message>
        <source>%1 to no driver (from %2)</source>
        <translation>%1 till ingen förare (från %2)</translation>
    </message>
    <message>
        <source>%1 to %2 (from %3)</source>
        <translation>%1 till %2 (från %3)</translation>
    </message>
    <message>
        <source>a session from the club&apos;s server cannot be kept: %1</source>
        <translation>ett pass från klubbens server kan inte behållas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n pass</numerusform>
            <numerusform>%n pass</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n laptops</source>
        <translation>
            <numerusform>%n dator</numerusform>
            <numerusform>%n datorer</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent %1, received %2 from %3.</source>
        <extracomment>%1 is the sessions sent (&quot;12 sessions&quot;), %2 the number received, %3 the laptops they came from (&quot;3 laptops&quot;).</extracomment>
        <translation>Skickade %1, tog emot %2 från %3.</translation>
    </message>
    <message>
        <source>Sent %1, received %2.</source>
        <extracomment>%1 is the sessions sent (&quot;12 sessions&quot;), %2 the number received.</extracomment>
        <translation>Skickade %1, tog emot %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes replaced yours: %1</source>
        <extracomment>%1 is the changes of this laptop that another laptop&apos;s later ones replaced.</extracomment>
        <translation>
            <numerusform>%n egen ändring ersattes: %1</numerusform>
            <numerusform>%n egna ändringar ersattes: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent %1, received %2 from %3; %4.</source>
        <extracomment>%1 is the sessions sent (&quot;12 sessions&quot;), %2 the number received, %3 the laptops they came from, %4 the changes replaced (&quot;1 change replaced yours: RUNS03.txt to Ben (from laptop-2)&quot;).</extracomment>
        <translation>Skickade %1, tog emot %2 från %3; %4.</translation>
    </message>
    <message>
        <source>Sent %1, received %2; %3.</source>
        <extracomment>%1 is the sessions sent (&quot;12 sessions&quot;), %2 the number received, %3 the changes replaced.</extracomment>
        <translation>Skickade %1, tog emot %2; %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as typed, such as --prot</extracomment>
        <translation>okänt alternativ %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is the option&apos;s name, such as --fast</extracomment>
        <translation>%1 tar inget värde</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is the option&apos;s name, such as --port</extracomment>
        <translation>%1 behöver ett värde</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>in-/utmatningsfel</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <extracomment>%1 is the reason, such as &quot;no space left on device&quot;</extracomment>
        <translation>kan inte skriva till standard ut: %1</translation>
    </message>
</context>
<context>
    <name>ConnectGroup</name>
    <message>
        <source>N/C</source>
        <extracomment>Short for &quot;not connected&quot;, in place of the version, serial number, date and time</extracomment>
        <translation>Ej ansl.</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>group title</comment>
        <translation>Anslutning</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Ej ansluten</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Connect Date:</source>
        <translation>Ansluten den:</translation>
    </message>
    <message>
        <source>Connect Time:</source>
        <translation>Ansluten kl.:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ställ in</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>No Response from Vantrelock</source>
        <translation>Inget svar från Vantrelock</translation>
    </message>
    <message>
        <source>Invalid Response from Vantrelock</source>
        <translation>Ogiltigt svar från Vantrelock</translation>
    </message>
    <message>
        <source>Error Connecting to Vantrelock</source>
        <translation>Fel vid anslutning till Vantrelock</translation>
    </message>
    <message>
        <source>Vantrelock Port Not Found</source>
        <translation>Vantrelocks port hittades inte</translation>
    </message>
    <message>
        <source>Error Disconnecting from Vantrelock</source>
        <translation>Fel vid frånkoppling från Vantrelock</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>%1 is not a CSV file: Export saves only files ending in .csv.</source>
        <extracomment>%1 is the file name chosen in the save dialog</extracomment>
        <translation>%1 är ingen CSV-fil: Exportera sparar bara filer som slutar på .csv.</translation>
    </message>
</context>
<context>
    <name>DownloadRecording</name>
    <message>
        <source>a session of no driver, of %1</source>
        <extracomment>Whose a run file is, after &quot;it stays&quot;: %1 is the session&apos;s day and time.</extracomment>
        <translation>ett pass utan förare från %1</translation>
    </message>
    <message>
        <source>%1&apos;s session of %2</source>
        <extracomment>Whose a run file is, after &quot;it stays&quot;: %1 is the driver, %2 the session&apos;s day and time.</extracomment>
        <translation>ett pass för %1 från %2</translation>
    </message>
    <message>
        <source>The run file %1 was already in the practice history: it stays %2.</source>
        <extracomment>%2 is whose it is (&quot;Ann&apos;s session of 2026-03-01 18:05&quot;).</extracomment>
        <translation>Körfilen %1 fanns redan i träningshistoriken: den förblir %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the run files were already in the practice history and stay as they were: %1.</source>
        <extracomment>%1 is the run files, each with whose it is.</extracomment>
        <translation>
            <numerusform>%n av körfilerna fanns redan i träningshistoriken och förblir som den var: %1.</numerusform>
            <numerusform>%n av körfilerna fanns redan i träningshistoriken och förblir som de var: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as typed or read</extracomment>
        <translation>”%1” är inte ett giltigt heltal</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Åtkomst till filen nekad</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>För många öppna filer</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number</extracomment>
        <translation>I/O-fel %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>there is no such file</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>dess mapp finns inte</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>åtkomst nekad</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disken är skrivskyddad</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>the file would pass the size limit for files</source>
        <translation>filen skulle överskrida storleksgränsen för filer</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>en fil med det namnet finns redan</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det är en mapp</translation>
    </message>
    <message>
        <source>part of the path is not a folder</source>
        <translation>en del av sökvägen är inte en mapp</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>namnet är för långt</translation>
    </message>
    <message>
        <source>%1 was written, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm it</extracomment>
        <translation>%1 skrevs, men disken bekräftade det inte: %2</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, socket or device)</source>
        <translation>det är ingen vanlig fil (en pipe, en socket eller en enhet)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;permission denied&quot;</extracomment>
        <translation>kan inte läsa %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;permission denied&quot;</extracomment>
        <translation>kan inte skriva %1: %2</translation>
    </message>
</context>
<context>
    <name>FolderImport</name>
    <message numerus="yes">
        <source>Reading %1 of %Ln run files</source>
        <extracomment>%1 is how many of them were read.</extracomment>
        <translation>
            <numerusform>Läser %1 av %Ln körfil</numerusform>
            <numerusform>Läser %1 av %Ln körfiler</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoalLine</name>
    <message>
        <source>Goal</source>
        <translation>Mål</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>the history file %1 cannot be written: the disk is full</source>
        <translation>historikfilen %1 kan inte skrivas: disken är full</translation>
    </message>
    <message>
        <source>the history file %1 is read-only</source>
        <translation>historikfilen %1 är skrivskyddad</translation>
    </message>
    <message>
        <source>the history file %1 is locked by another program</source>
        <translation>historikfilen %1 är låst av ett annat program</translation>
    </message>
    <message>
        <source>the history file %1 is damaged</source>
        <translation>historikfilen %1 är skadad</translation>
    </message>
    <message>
        <source>the history file %1 cannot be opened or created</source>
        <translation>historikfilen %1 kan inte öppnas eller skapas</translation>
    </message>
    <message>
        <source>the history file %1 cannot grow: the disk is full</source>
        <translation>historikfilen %1 kan inte växa: disken är full</translation>
    </message>
    <message>
        <source>the history file %1 could not be read or written (a disk error)</source>
        <translation>historikfilen %1 kunde inte läsas eller skrivas (ett diskfel)</translation>
    </message>
    <message>
        <source>the history file %1 took too long to read (it may be damaged)</source>
        <translation>historikfilen %1 tog för lång tid att läsa (den kan vara skadad)</translation>
    </message>
    <message>
        <source>the history file %1 cannot be used (%2)</source>
        <extracomment>%2 is SQLite&apos;s own words for the failure.</extracomment>
        <translation>historikfilen %1 kan inte användas (%2)</translation>
    </message>
    <message>
        <source>it is shown, but new run files are not added</source>
        <translation>den visas, men nya körfiler läggs inte till</translation>
    </message>
    <message>
        <source>it could not be brought to this version of the program: it is shown as it is, but new run files are not added</source>
        <translation>den kunde inte föras över till den här versionen av programmet: den visas som den är, men nya körfiler läggs inte till</translation>
    </message>
    <message>
        <source>it cannot be shown either</source>
        <translation>den kan inte heller visas</translation>
    </message>
    <message>
        <source>a new history file %1 could not be started</source>
        <translation>en ny historikfil %1 kunde inte påbörjas</translation>
    </message>
    <message>
        <source>The practice history is off: %1. Run files are still downloaded and stored as usual.</source>
        <extracomment>%1 is why (&quot;the history file ... is read-only&quot;).</extracomment>
        <translation>Träningshistoriken är avstängd: %1. Körfiler hämtas och sparas fortfarande som vanligt.</translation>
    </message>
    <message>
        <source>The practice history was not written: %1. It is tried again at the next change.</source>
        <extracomment>%1 is why (&quot;the history file ... is locked by another program&quot;).</extracomment>
        <translation>Träningshistoriken skrevs inte: %1. Det görs ett nytt försök vid nästa ändring.</translation>
    </message>
    <message>
        <source>the history file %1 is not a regular file</source>
        <translation>historikfilen %1 är inte en vanlig fil</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed (on Debian and Ubuntu: libqt6sql6-sqlite)</source>
        <translation>Qt:s SQLite-drivrutin är inte installerad (på Debian och Ubuntu: libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>it is too large to be shown without bringing it to this version of the program</source>
        <translation>den är för stor för att visas utan att föras över till den här versionen av programmet</translation>
    </message>
    <message>
        <source>the history file %1 is damaged, and it could not be renamed to set it aside</source>
        <translation>historikfilen %1 är skadad, och den kunde inte byta namn för att läggas undan</translation>
    </message>
    <message>
        <source>The practice history file %1 is not a practice history. It was renamed to %2 and a new history was started.</source>
        <extracomment>%2 is the name it was renamed to.</extracomment>
        <translation>Historikfilen %1 är ingen träningshistorik. Den har bytt namn till %2 och en ny historik har påbörjats.</translation>
    </message>
    <message>
        <source>The practice history file %1 was damaged. It was renamed to %2 and a new history was started.</source>
        <translation>Historikfilen %1 var skadad. Den har bytt namn till %2 och en ny historik har påbörjats.</translation>
    </message>
    <message>
        <source>the history file %1 could not be written: a disk error, or the size limit for files</source>
        <translation>historikfilen %1 kunde inte skrivas: ett diskfel, eller storleksgränsen för filer</translation>
    </message>
    <message>
        <source>the history file %1 cannot be written: the disk is full (there is no room for its journal)</source>
        <translation>historikfilen %1 kan inte skrivas: disken är full (det finns inget utrymme för dess journal)</translation>
    </message>
    <message>
        <source>the history file %1 cannot be written: its journal cannot be made in its folder</source>
        <translation>historikfilen %1 kan inte skrivas: dess journal kan inte skapas i dess mapp</translation>
    </message>
    <message>
        <source>the history file %1 was written by a newer version of the program</source>
        <translation>historikfilen %1 skrevs av en nyare version av programmet</translation>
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
    <name>ImageGroup</name>
    <message>
        <source>Select Image</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF-bild</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>JPEG-bildfil</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmappar</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>No Image Loaded</source>
        <translation>Ingen bild inläst</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Load Image from File</source>
        <translation>Läs in en bild från fil</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear Image on Screen</source>
        <translation>Ta bort bilden på skärmen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Show Image on Vantrelock</source>
        <translation>Visa bilden på Vantrelock</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Send Image to Vantrelock</source>
        <translation>Skicka bilden till Vantrelock</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Delete Image from Vantrelock</source>
        <translation>Radera bilden på Vantrelock</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Sending progress</source>
        <translation>Förlopp för sändningen</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmappsbilden är ogiltig</translation>
    </message>
    <message>
        <source>Ready to Send</source>
        <translation>Redo att skicka</translation>
    </message>
    <message>
        <source>No Image Selected!</source>
        <translation>Ingen bild vald!</translation>
    </message>
    <message>
        <source>The Vantrelock holds no picture to display: Send stores the one shown here.</source>
        <translation>Vantrelock har ingen bild att visa: Skicka sparar den som visas här.</translation>
    </message>
    <message>
        <source>The Vantrelock held no picture to delete.</source>
        <translation>Vantrelock hade ingen bild att radera.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unable to read image data: the JPEG has more than %1 scans</source>
        <translation>Kan inte läsa bilddata: JPEG-filen har fler än %1 skanningar</translation>
    </message>
    <message>
        <source>Unable to read image data: the JPEG&apos;s scans go over its picture more than %1 times</source>
        <translation>Kan inte läsa bilddata: JPEG-filens skanningar går över bilden fler än %1 gånger</translation>
    </message>
    <message>
        <source>Unable to read image data: the JPEG holds far more data than its picture can need</source>
        <translation>Kan inte läsa bilddata: JPEG-filen innehåller långt mer data än bilden kan behöva</translation>
    </message>
    <message>
        <source>Unable to read image data: this progressive JPEG needs more than %1 MB to decode</source>
        <translation>Kan inte läsa bilddata: den här progressiva JPEG-filen behöver mer än %1 MB för att avkodas</translation>
    </message>
    <message>
        <source>Unable to read image data: %1</source>
        <extracomment>%1 is the decoder&apos;s own words (in English)</extracomment>
        <translation>Kan inte läsa bilddata: %1</translation>
    </message>
    <message>
        <source>Unable to read image data: JPEG with %1 colour components</source>
        <translation>Kan inte läsa bilddata: JPEG med %1 färgkomponenter</translation>
    </message>
    <message>
        <source>Image Too Large: %1 x %2 pixels; the largest accepted is %3 pixels (%4 x %5)</source>
        <extracomment>%1 x %2 is the picture&apos;s size; %3 the most pixels accepted, %4 x %5 that size</extracomment>
        <translation>Bilden är för stor: %1 x %2 pixlar; störst tillåtet är %3 pixlar (%4 x %5)</translation>
    </message>
    <message>
        <source>Image Cannot Be Fitted: %1 x %2 pixels would shrink to %3 x %4</source>
        <extracomment>%1 x %2 is the picture&apos;s size, %3 x %4 the size it would shrink to for the display (a side 0)</extracomment>
        <translation>Bilden kan inte anpassas: %1 x %2 pixlar skulle krympa till %3 x %4</translation>
    </message>
    <message>
        <source>Image Too Large: the drawing holds more than %1 MB of text</source>
        <translation>Bilden är för stor: ritningen innehåller mer än %1 MB text</translation>
    </message>
    <message>
        <source>Unable to read image data: out of memory</source>
        <translation>Kan inte läsa bilddata: minnet räcker inte</translation>
    </message>
    <message>
        <source>Unable to read image data: the compressed drawing is damaged or cut off</source>
        <translation>Kan inte läsa bilddata: den komprimerade ritningen är skadad eller avkortad</translation>
    </message>
    <message>
        <source>Unknown image format</source>
        <translation>Okänt bildformat</translation>
    </message>
    <message>
        <source>Unable to read image data: the file holds %1 bytes, too few for the %2 x %3 pixels its header declares</source>
        <extracomment>%1 is the file&apos;s size in bytes, %2 x %3 the picture&apos;s size</extracomment>
        <translation>Kan inte läsa bilddata: filen innehåller %1 byte, för få för de %2 x %3 pixlar som dess huvud anger</translation>
    </message>
    <message>
        <source>Image Too Large: %1 x %2 pixels; the largest %3 picture accepted is %4 pixels (a JPEG or PNG may have %5)</source>
        <extracomment>%1 x %2 is the picture&apos;s size, %3 its format (GIF, BMP), %4 the most pixels accepted in that format</extracomment>
        <translation>Bilden är för stor: %1 x %2 pixlar; en %3-bild får ha högst %4 pixlar (en JPEG eller PNG %5)</translation>
    </message>
    <message>
        <source>Unable to read image data: the file holds far more data than its picture can need</source>
        <translation>Kan inte läsa bilddata: filen innehåller långt mer data än bilden kan behöva</translation>
    </message>
    <message>
        <source>Unable to read image data: the file ends too early</source>
        <translation>Kan inte läsa bilddata: filen tar slut för tidigt</translation>
    </message>
</context>
<context>
    <name>PictureExchange</name>
    <message>
        <source>Error Sending Image: Image Format Incorrect!</source>
        <translation>Fel när bilden skickades: fel bildformat!</translation>
    </message>
    <message>
        <source>Error Communicating with Vantrelock</source>
        <translation>Fel i kommunikationen med Vantrelock</translation>
    </message>
    <message>
        <source>Error Sending Image to Vantrelock</source>
        <translation>Fel när bilden skickades till Vantrelock</translation>
    </message>
    <message>
        <source>Sending Image...</source>
        <translation>Skickar bild...</translation>
    </message>
    <message>
        <source>Send Successful!</source>
        <translation>Bilden är skickad!</translation>
    </message>
    <message>
        <source>Image Displayed!</source>
        <translation>Bilden visas!</translation>
    </message>
    <message>
        <source>Error Displaying Image</source>
        <translation>Fel när bilden skulle visas</translation>
    </message>
    <message>
        <source>No Image to Display</source>
        <translation>Ingen bild att visa</translation>
    </message>
    <message>
        <source>Delete Successful!</source>
        <translation>Bilden är raderad!</translation>
    </message>
    <message>
        <source>Error Deleting Image</source>
        <translation>Fel när bilden skulle raderas</translation>
    </message>
    <message>
        <source>No Image to Delete</source>
        <translation>Ingen bild att radera</translation>
    </message>
</context>
<context>
    <name>PictureHelper</name>
    <message>
        <source>Image Too Complex: preparing it took longer than %1 seconds</source>
        <translation>Bilden är för komplex: förberedelsen tog längre än %1 sekunder</translation>
    </message>
    <message>
        <source>Image Too Large: preparing it needs more than %1 MB of memory</source>
        <translation>Bilden är för stor: förberedelsen behöver mer än %1 MB minne</translation>
    </message>
    <message>
        <source>Unable to read image data: the picture helper&apos;s answer is damaged</source>
        <translation>Kan inte läsa bilddata: bildhjälparens svar är skadat</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (de, sv): the picture helper writes its refusals in it</extracomment>
        <translation>sv</translation>
    </message>
    <message>
        <source>Unable to read image data: the picture helper %1 cannot be started (%2)</source>
        <extracomment>%1 is the helper program&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Kan inte läsa bilddata: bildhjälparen %1 kan inte startas (%2)</translation>
    </message>
    <message>
        <source>Unable to read image data: decoding it stopped (it takes more than %1 seconds or %2 MB of memory, or the decoder failed on it)</source>
        <translation>Kan inte läsa bilddata: avkodningen avbröts (den tar mer än %1 sekunder eller %2 MB minne, eller så misslyckades avkodaren med den)</translation>
    </message>
    <message>
        <source>Unable to read image data: the picture helper stopped with status %1</source>
        <translation>Kan inte läsa bilddata: bildhjälparen avslutades med status %1</translation>
    </message>
</context>
<context>
    <name>PicturePreview</name>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Förbereder...</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Another program is using the port: close it, then connect again.</source>
        <translation>Ett annat program använder porten: stäng det och anslut sedan igen.</translation>
    </message>
    <message>
        <source>Your user may not use the port: add it to the dialout group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <extracomment>&quot;dialout&quot; is the group&apos;s name and the command is typed as it is: both stay as written</extracomment>
        <translation>Din användare får inte använda porten: lägg till den i gruppen dialout (sudo usermod -aG dialout $USER) och logga sedan ut och in igen.</translation>
    </message>
    <message>
        <source>Your user may not use the port: ask the computer&apos;s administrator for access.</source>
        <translation>Din användare får inte använda porten: be datorns administratör om åtkomst.</translation>
    </message>
    <message>
        <source>No USB serial port found</source>
        <translation>Ingen seriell USB-port hittades</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 takes a day as yyyy-MM-dd, such as 2026-03-31: &apos;%2&apos;</source>
        <extracomment>%1 is the option (--since, --until), %2 what was given.</extracomment>
        <translation>%1 tar en dag som åååå-MM-dd, till exempel 2026-03-31: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--since is after --until</source>
        <translation>--since ligger efter --until</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The number of sessions and that of their runs, side by side (&quot;3 sessions, 40 runs&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sessions</source>
        <translation>
            <numerusform>%Ln pass</numerusform>
            <numerusform>%Ln pass</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln runs</source>
        <translation>
            <numerusform>%Ln körning</numerusform>
            <numerusform>%Ln körningar</numerusform>
        </translation>
    </message>
    <message>
        <source>a driver&apos;s name is at most %1 characters</source>
        <translation>en förares namn har högst %1 tecken</translation>
    </message>
    <message>
        <source>A driver&apos;s name is at most %1 characters.</source>
        <translation>En förares namn har högst %1 tecken.</translation>
    </message>
    <message>
        <source>a driver&apos;s name neither begins nor ends with a space</source>
        <translation>en förares namn börjar och slutar inte med ett mellanslag</translation>
    </message>
    <message>
        <source>A driver&apos;s name neither begins nor ends with a space.</source>
        <translation>En förares namn börjar och slutar inte med ett mellanslag.</translation>
    </message>
    <message>
        <source>a driver&apos;s name holds no control characters</source>
        <translation>en förares namn innehåller inga styrtecken</translation>
    </message>
    <message>
        <source>A driver&apos;s name holds no control characters.</source>
        <translation>En förares namn innehåller inga styrtecken.</translation>
    </message>
    <message>
        <source>a driver&apos;s name keeps to one alphabet: Latin, Greek and Cyrillic letters that look alike are not mixed</source>
        <translation>en förares namn håller sig till ett alfabet: latinska, grekiska och kyrilliska bokstäver som ser likadana ut blandas inte</translation>
    </message>
    <message>
        <source>A driver&apos;s name keeps to one alphabet: Latin, Greek and Cyrillic letters that look alike are not mixed.</source>
        <translation>En förares namn håller sig till ett alfabet: latinska, grekiska och kyrilliska bokstäver som ser likadana ut blandas inte.</translation>
    </message>
    <message>
        <source>No session to measure against the goal yet</source>
        <translation>Inget pass att mäta mot målet än</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the last %n sessions met the goal</source>
        <extracomment>%1 is how many of them met the goal.</extracomment>
        <translation>
            <numerusform>%1 av det senaste %n passet nådde målet</numerusform>
            <numerusform>%1 av de senaste %n passen nådde målet</numerusform>
        </translation>
    </message>
    <message>
        <source>average %1 s, spread %2 s</source>
        <translation>snitt %1 s, spridning %2 s</translation>
    </message>
    <message>
        <source>average %1 s, spread %2 s, at most %3 % red</source>
        <translation>snitt %1 s, spridning %2 s, högst %3 % rött</translation>
    </message>
    <message>
        <source>average %1 s, spread %2 s, at most %3 % red lights</source>
        <translation>snitt %1 s, spridning %2 s, högst %3 % rödljus</translation>
    </message>
    <message>
        <source>none (it needs two sessions a week apart)</source>
        <translation>ingen (den behöver två pass med en veckas mellanrum)</translation>
    </message>
    <message>
        <source>the average held steady over %1 sessions</source>
        <translation>snittet höll sig stilla över %1 pass</translation>
    </message>
    <message>
        <source>the average fell %1 s a week over %2 sessions</source>
        <translation>snittet sjönk %1 s i veckan över %2 pass</translation>
    </message>
    <message>
        <source>the average rose %1 s a week over %2 sessions</source>
        <translation>snittet steg %1 s i veckan över %2 pass</translation>
    </message>
    <message>
        <source>Goal: %1</source>
        <extracomment>%1 is the goal&apos;s figures (&quot;average 0.500 s, spread 0.050 s&quot;) or &quot;none&quot;.</extracomment>
        <translation>Mål: %1</translation>
    </message>
    <message>
        <source>Trend: %1</source>
        <extracomment>%1 is how the average moved (&quot;the average fell 0.004 s a week over 12 sessions&quot;) or &quot;none (...)&quot;.</extracomment>
        <translation>Trend: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %n red lights in %3 runs</source>
        <extracomment>A best&apos;s session: %1 its time, %2 its file, %3 its runs.</extracomment>
        <translation>
            <numerusform>%1, %2, %n rödljus på %3 körningar</numerusform>
            <numerusform>%1, %2, %n rödljus på %3 körningar</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>, at most %1 % red lights</source>
        <translation>, högst %1 % rödljus</translation>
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
        <source>Lowest spread</source>
        <translation>Minsta spridning</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längsta svit</translation>
    </message>
    <message>
        <source>Longest streak meeting the goal</source>
        <translation>Längsta svit som nådde målet</translation>
    </message>
    <message>
        <source>%1 (to %2)</source>
        <extracomment>%1 is a number of sessions, %2 the last one&apos;s day.</extracomment>
        <translation>%1 (till %2)</translation>
    </message>
    <message>
        <source>Goal met</source>
        <translation>Mål nått</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message numerus="yes">
        <source>Reaction times: %n runs, %1 red lights</source>
        <extracomment>%1 is the number of red lights.</extracomment>
        <translation>
            <numerusform>Reaktionstider: %n körning, %1 rödljus</numerusform>
            <numerusform>Reaktionstider: %n körningar, %1 rödljus</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A period: %1 and %2 are days.</extracomment>
        <translation>%1 till %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>från %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>till %1</translation>
    </message>
    <message>
        <source>all</source>
        <comment>drivers</comment>
        <extracomment>Which drivers: all of them, or the sessions of no driver.</extracomment>
        <translation>alla</translation>
    </message>
    <message>
        <source>none</source>
        <comment>driver</comment>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Driver: %1</source>
        <translation>Förare: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>Rallycross sessions</source>
        <translation>Rallycrosspass</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Körningar</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n red lights</source>
        <extracomment>%1 is the number of runs.</extracomment>
        <translation>
            <numerusform>%1, %n rödljus</numerusform>
            <numerusform>%1, %n rödljus</numerusform>
        </translation>
    </message>
    <message>
        <source>Driver:</source>
        <translation>Förare:</translation>
    </message>
    <message>
        <source>Reaction times (runs in each 0.010 s): %1 | %2</source>
        <extracomment>%1 and %2 are the two drivers, the columns&apos; heads.</extracomment>
        <translation>Reaktionstider (körningar per 0,010 s): %1 | %2</translation>
    </message>
    <message>
        <source>there is no driver named &apos;%1&apos; in the practice history</source>
        <translation>det finns ingen förare som heter &apos;%1&apos; i träningshistoriken</translation>
    </message>
    <message>
        <source>none</source>
        <comment>goal</comment>
        <translation>inget</translation>
    </message>
    <message>
        <source>none</source>
        <comment>best</comment>
        <extracomment>No such best (or streak) yet.</extracomment>
        <translation>saknas</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>RT: %1</source>
        <extracomment>The readout&apos;s reaction time; %1 is the time in seconds</extracomment>
        <translation>RT: %1</translation>
    </message>
    <message>
        <source>Bump: %1</source>
        <extracomment>%1 is the run&apos;s bump count</extracomment>
        <translation>Bump: %1</translation>
    </message>
    <message>
        <source>S%1: %2</source>
        <extracomment>Shift %1&apos;s time; %2 is the time in seconds</extracomment>
        <translation>V%1: %2</translation>
    </message>
    <message>
        <source>R1: %1</source>
        <extracomment>The first file&apos;s reaction time (R2: the second file&apos;s); %1 is the time in seconds</extracomment>
        <translation>R1: %1</translation>
    </message>
    <message>
        <source>R2: %1</source>
        <translation>R2: %1</translation>
    </message>
    <message>
        <source>B1: %1</source>
        <extracomment>The first file&apos;s bump count (B2: the second file&apos;s)</extracomment>
        <translation>B1: %1</translation>
    </message>
    <message>
        <source>B2: %1</source>
        <translation>B2: %1</translation>
    </message>
    <message>
        <source>S1: %1</source>
        <extracomment>The first file&apos;s time of the shift shown (S2: the second file&apos;s); %1 is the time in seconds</extracomment>
        <translation>V1: %1</translation>
    </message>
    <message>
        <source>S2: %1</source>
        <translation>V2: %1</translation>
    </message>
    <message>
        <source>RT %1</source>
        <extracomment>Spoken: the reaction time; %1 is the time in seconds</extracomment>
        <translation>reaktionstid %1</translation>
    </message>
    <message>
        <source>bump %1</source>
        <extracomment>Spoken: the bump count</extracomment>
        <translation>bump %1</translation>
    </message>
    <message>
        <source>shift %1 %2</source>
        <extracomment>Spoken: shift %1&apos;s time; %2 is the time in seconds</extracomment>
        <translation>växling %1 %2</translation>
    </message>
    <message>
        <source>Run %1: %2</source>
        <extracomment>Spoken: %1 is the run&apos;s number, %2 its values (&quot;RT 0.512, bump 1, shift 1 1.234&quot;)</extracomment>
        <translation>Körning %1: %2</translation>
    </message>
    <message>
        <source>%1 shift %2 %3</source>
        <extracomment>Spoken: %1 is a run file&apos;s name, %2 the shift&apos;s number, %3 its time in seconds</extracomment>
        <translation>%1 växling %2 %3</translation>
    </message>
    <message>
        <source>%1 RT %2</source>
        <extracomment>Spoken: %1 is a run file&apos;s name, %2 the reaction time in seconds</extracomment>
        <translation>%1 reaktionstid %2</translation>
    </message>
    <message>
        <source>Run %1: %2; %3</source>
        <extracomment>Spoken: %1 is the run&apos;s number, %2 and %3 the values of the two files compared</extracomment>
        <translation>Körning %1: %2; %3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Runs</source>
        <translation>Körningar</translation>
    </message>
    <message>
        <source>Reds</source>
        <translation>Rödljus</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vinster</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Spridning</translation>
    </message>
    <message>
        <source>Shift 1 Avg</source>
        <translation>Växling 1 snitt</translation>
    </message>
    <message>
        <source>Shift 2 Avg</source>
        <translation>Växling 2 snitt</translation>
    </message>
    <message>
        <source>Shift 3 Avg</source>
        <translation>Växling 3 snitt</translation>
    </message>
    <message>
        <source>Shift 4 Avg</source>
        <translation>Växling 4 snitt</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The runs table&apos;s columns: the run&apos;s number, its reaction time, its bump count.</extracomment>
        <translation>Körning</translation>
    </message>
    <message>
        <source>RT</source>
        <comment>reaction time</comment>
        <translation>RT</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Bump</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Växling %1</translation>
    </message>
    <message>
        <source>File date: %1</source>
        <translation>Fildatum: %1</translation>
    </message>
    <message>
        <source>Device: not known</source>
        <translation>Enhet: okänd</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>Enhet: %1</translation>
    </message>
    <message>
        <source>Device: %1, firmware %2</source>
        <extracomment>%1 is the device&apos;s serial number, %2 its firmware&apos;s version.</extracomment>
        <translation>Enhet: %1, firmware %2</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Alla enheter</translation>
    </message>
    <message>
        <source>Device not known (found in the folder)</source>
        <translation>Okänd enhet (hittad i mappen)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
    <message>
        <source>Reaction time, %1</source>
        <translation>Reaktionstid, %1</translation>
    </message>
    <message>
        <source>Reaction time, %1 (overlay)</source>
        <translation>Reaktionstid, %1 (jämförelse)</translation>
    </message>
    <message>
        <source>Practice history</source>
        <translation>Träningshistorik</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>ingen förare</translation>
    </message>
    <message>
        <source>Goal met</source>
        <translation>Mål nått</translation>
    </message>
    <message>
        <source>Driver: %1, compared with %2 (the table: %1&apos;s sessions)</source>
        <extracomment>%1 and %2 are the two drivers; the table below lists the first&apos;s sessions.</extracomment>
        <translation>Förare: %1, jämförd med %2 (tabellen: passen för %1)</translation>
    </message>
    <message>
        <source>Sessions of no driver</source>
        <translation>Pass utan förare</translation>
    </message>
    <message>
        <source>Driver: %1</source>
        <translation>Förare: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>Figures and charts of the rallycross sessions</source>
        <translation>Värden och diagram för rallycrosspassen</translation>
    </message>
    <message>
        <source>Figures and charts of the drag practice sessions</source>
        <translation>Värden och diagram för dragträningspassen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sessions, printed %1</source>
        <extracomment>%1 is the day and time the report was made.</extracomment>
        <translation>
            <numerusform>%Ln pass, utskrivet %1</numerusform>
            <numerusform>%Ln pass, utskrivet %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Reaction time</source>
        <translation>Reaktionstid</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Average, %1</source>
        <translation>Snitt, %1</translation>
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
        <source>Spread and red lights</source>
        <translation>Spridning och rödljus</translation>
    </message>
    <message>
        <source>% of runs</source>
        <translation>% rödljus</translation>
    </message>
    <message>
        <source>Spread (s), %1</source>
        <translation>Spridning (s), %1</translation>
    </message>
    <message>
        <source>Spread (s)</source>
        <translation>Spridning (s)</translation>
    </message>
    <message>
        <source>Red lights (% of runs, right)</source>
        <translation>Rödljus (% av körningarna, höger)</translation>
    </message>
    <message>
        <source>Spread, %1</source>
        <translation>Spridning, %1</translation>
    </message>
    <message>
        <source>Shift averages</source>
        <translation>Växlingar i snitt</translation>
    </message>
    <message>
        <source>No sessions.</source>
        <translation>Inga pass.</translation>
    </message>
    <message>
        <source>Reaction times, runs per 0.01 s: %1 %2 runs, %3 red lights; %4 %5 runs, %6 red lights (hatched)</source>
        <extracomment>%1 and %4 are the two drivers, each followed by their runs and red lights; the second&apos;s bars are hatched.</extracomment>
        <translation>Reaktionstider per 0,01 s: %1 %2 körningar, %3 rödljus; %4 %5 körningar, %6 rödljus (streckat)</translation>
    </message>
    <message numerus="yes">
        <source>Reaction times, runs per 0.01 s: %n runs, %1 red lights</source>
        <translation>
            <numerusform>Reaktionstider, körningar per 0,01 s: %n körning, %1 rödljus</numerusform>
            <numerusform>Reaktionstider, körningar per 0,01 s: %n körningar, %1 rödljus</numerusform>
        </translation>
    </message>
    <message>
        <source>over %1</source>
        <extracomment>Under the last bar, which gathers the slower times: %1 is a time (&quot;0.70 s&quot;).</extracomment>
        <translation>över %1</translation>
    </message>
    <message>
        <source>Red lights</source>
        <translation>Rödljus</translation>
    </message>
    <message numerus="yes">
        <source>The report has %n pages, and a PNG picture holds one: save it as a PDF file</source>
        <translation>
            <numerusform>Rapporten har %n sida, och en PNG-bild rymmer en: spara den som PDF-fil</numerusform>
            <numerusform>Rapporten har %n sidor, och en PNG-bild rymmer en: spara den som PDF-fil</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Skrivaren kunde inte startas</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <comment>column</comment>
        <extracomment>A column of the runs&apos; table, as narrow as its times: the time of shift %1.</extracomment>
        <translation>V%1</translation>
    </message>
</context>
<context>
    <name>ReportActions</name>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-bild (*.png)</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Spara rapport</translation>
    </message>
    <message>
        <source>%1 is not a PDF or PNG file: a report is saved as .pdf or .png.</source>
        <translation>%1 är ingen PDF- eller PNG-fil: en rapport sparas som .pdf eller .png.</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Spara rapport…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Skriv ut…</translation>
    </message>
    <message>
        <source>No run file is shown: pick one in the list first.</source>
        <translation>Ingen körfil visas: välj först en i listan.</translation>
    </message>
    <message>
        <source>The report is saved as %1.</source>
        <translation>Rapporten är sparad som %1.</translation>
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
    <message>
        <source>unknown argument %1</source>
        <translation>okänt argument %1</translation>
    </message>
    <message>
        <source>give either --report RUN.txt or --history-report</source>
        <translation>ange antingen --report RUN.txt eller --history-report</translation>
    </message>
    <message>
        <source>%1 goes with --history-report</source>
        <extracomment>%1 is an option, such as --device.</extracomment>
        <translation>%1 hör ihop med --history-report</translation>
    </message>
    <message>
        <source>--compare goes with --driver NAME</source>
        <translation>--compare hör ihop med --driver NAME</translation>
    </message>
    <message>
        <source>it takes a driver&apos;s name</source>
        <translation>det tar en förares namn</translation>
    </message>
    <message>
        <source>name the report&apos;s file with -o FILE.pdf (or .png)</source>
        <translation>ange rapportens fil med -o FILE.pdf (eller .png)</translation>
    </message>
    <message>
        <source>%1: a report is saved as a .pdf or .png file</source>
        <translation>%1: en rapport sparas som en .pdf- eller .png-fil</translation>
    </message>
    <message>
        <source>%1 is the run file itself; name another file with -o</source>
        <translation>%1 är själva körfilen; ange en annan fil med -o</translation>
    </message>
    <message>
        <source>%1 already exists; --force replaces it</source>
        <translation>%1 finns redan; --force ersätter den</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>varning: %1</translation>
    </message>
    <message>
        <source>there is no practice history to report</source>
        <translation>det finns ingen träningshistorik att rapportera</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first way the program is started; the others follow on lines of their own, lined up under %1.</extracomment>
        <translation>Användning: %1</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Reaction Time</source>
        <translation>Reaktionstid</translation>
    </message>
</context>
<context>
    <name>RunFileTransfer</name>
    <message>
        <source>Rallycross Files NOT Found</source>
        <translation>Rallycross-filer hittades INTE</translation>
    </message>
    <message>
        <source>Error Deleting Statistics Files</source>
        <translation>Fel när körfilerna skulle raderas</translation>
    </message>
    <message>
        <source>Error Deleting Rallycross Files</source>
        <translation>Fel när rallycross-filerna skulle raderas</translation>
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
<context>
    <name>Sessions</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Körningar</translation>
    </message>
    <message>
        <source>Reds</source>
        <translation>Rödljus</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vinster</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Spridning</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>device</comment>
        <translation>okänd</translation>
    </message>
    <message>
        <source>no figures</source>
        <translation>inga värden</translation>
    </message>
</context>
<context>
    <name>SettingsCaptions</name>
    <message>
        <source>Log On</source>
        <translation>Inloggad</translation>
    </message>
    <message>
        <source>Tree Type</source>
        <translation>Trädtyp</translation>
    </message>
    <message>
        <source>Tree Speed</source>
        <translation>Trädets takt</translation>
    </message>
    <message>
        <source>Roll Out</source>
        <translation>Utrullning</translation>
    </message>
    <message>
        <source>Dial-In</source>
        <translation>Dial-in</translation>
    </message>
    <message>
        <source>Button Motion</source>
        <translation>Knapputlösning</translation>
    </message>
    <message>
        <source>Delay Box</source>
        <translation>Delaybox</translation>
    </message>
    <message>
        <source>Bump Value</source>
        <translation>Bumpvärde</translation>
    </message>
    <message>
        <source>Cross Over</source>
        <translation>Cross-over</translation>
    </message>
    <message>
        <source>Multi-Hit</source>
        <translation>Multi-hit</translation>
    </message>
    <message>
        <source>Shift Light</source>
        <translation>Växlingsljus</translation>
    </message>
    <message>
        <source>Shift Time 1</source>
        <translation>Växlingstid 1</translation>
    </message>
    <message>
        <source>Shift Time 2</source>
        <translation>Växlingstid 2</translation>
    </message>
    <message>
        <source>Shift Time 3</source>
        <translation>Växlingstid 3</translation>
    </message>
    <message>
        <source>Shift Time 4</source>
        <translation>Växlingstid 4</translation>
    </message>
    <message>
        <source>Random Dial</source>
        <translation>Slumpad dial</translation>
    </message>
    <message>
        <source>Autostart Time</source>
        <translation>Autostarttid</translation>
    </message>
    <message>
        <source>Random Range</source>
        <translation>Slumpintervall</translation>
    </message>
    <message>
        <source>Stage to Start</source>
        <translation>Stage till start</translation>
    </message>
    <message>
        <source>Distraction Mode</source>
        <translation>Störningsläge</translation>
    </message>
    <message>
        <source>Stage On Time</source>
        <translation>Stagetid</translation>
    </message>
    <message>
        <source>User Mode</source>
        <translation>Användarläge</translation>
    </message>
    <message>
        <source>Start Delay</source>
        <translation>Startfördröjning</translation>
    </message>
    <message>
        <source>Single User RT</source>
        <translation>RT, en förare</translation>
    </message>
    <message>
        <source>Auto Reset</source>
        <translation>Autoåterställning</translation>
    </message>
    <message>
        <source>Random Stage</source>
        <translation>Slumpad staging</translation>
    </message>
    <message>
        <source>Perfect Tree</source>
        <translation>Perfekt träd</translation>
    </message>
    <message>
        <source>Hit Both Lanes</source>
        <translation>Båda banorna</translation>
    </message>
    <message>
        <source>Top Bulb Lock</source>
        <translation>Topplampslås</translation>
    </message>
    <message>
        <source>Multi-Hit Time</source>
        <translation>Multi-hit-tid</translation>
    </message>
    <message>
        <source>Win Lights</source>
        <translation>Vinnarljus</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Real Red</source>
        <translation>Äkta rödljus</translation>
    </message>
    <message>
        <source>Left Roll</source>
        <translation>Utrullning vänster</translation>
    </message>
    <message>
        <source>Right Roll</source>
        <translation>Utrullning höger</translation>
    </message>
    <message>
        <source>Settle Time</source>
        <translation>Stabiliseringstid</translation>
    </message>
    <message>
        <source>Ready to Race</source>
        <translation>Redo att köra</translation>
    </message>
    <message>
        <source>Lights Off</source>
        <translation>Ljus släckta</translation>
    </message>
    <message>
        <source>Random Delay</source>
        <translation>Slumpfördröjning</translation>
    </message>
    <message>
        <source>Single Lane RT</source>
        <translation>RT, en bana</translation>
    </message>
    <message>
        <source>%1 (left lane)</source>
        <extracomment>%1 is a setting&apos;s caption, as Tree Type</extracomment>
        <translation>%1 (vänster bana)</translation>
    </message>
    <message>
        <source>%1 (right lane)</source>
        <extracomment>%1 is a setting&apos;s caption, as Tree Type</extracomment>
        <translation>%1 (höger bana)</translation>
    </message>
</context>
<context>
    <name>SettingsDecoders</name>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Släpp</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Prs/Rls</source>
        <extracomment>short for Press/Release, in a narrow column</extracomment>
        <translation>Tryck/Släpp</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <extracomment>%1 is the bump added to the dial-in, as 0.010</extracomment>
        <translation>%1 upp</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <extracomment>%1 is the bump taken from the dial-in, as 0.010</extracomment>
        <translation>%1 ned</translation>
    </message>
    <message>
        <source>On Tree</source>
        <translation>På, startträd</translation>
    </message>
    <message>
        <source>Off Tree</source>
        <translation>Av, startträd</translation>
    </message>
    <message>
        <source>On Display</source>
        <translation>På, display</translation>
    </message>
    <message>
        <source>Off Display</source>
        <translation>Av, display</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Slumpvis</translation>
    </message>
    <message>
        <source>Left First</source>
        <translation>Vänster först</translation>
    </message>
    <message>
        <source>Right First</source>
        <translation>Höger först</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Dubbel</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Tryck/Släpp</translation>
    </message>
</context>
<context>
    <name>StatisticsGroup</name>
    <message>
        <source>Run chart</source>
        <translation>Körningsdiagram</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Hämta</translation>
    </message>
    <message>
        <source>Get Statistcs Files from Vantrelock</source>
        <translation>Hämta körfiler från Vantrelock</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Delete Files from Vantrelock</source>
        <translation>Radera filer på Vantrelock</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source># Runs:</source>
        <translation>Körningar:</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>A figure the run file does not give (short: beside it the chart&apos;s readout)</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source># Reds:</source>
        <translation>Rödljus:</translation>
    </message>
    <message>
        <source># Wins:</source>
        <translation>Vinster:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Snitt:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Spridning:</translation>
    </message>
    <message>
        <source>Shift Avg:</source>
        <translation>Växl.snitt:</translation>
    </message>
    <message>
        <source>RT:</source>
        <extracomment>The readout&apos;s captions before a run is shown (RT: reaction time, S1: first shift)</extracomment>
        <translation>RT:</translation>
    </message>
    <message>
        <source>RT</source>
        <extracomment>The chart&apos;s series of reaction times</extracomment>
        <translation>RT</translation>
    </message>
    <message>
        <source>Bump:</source>
        <translation>Bump:</translation>
    </message>
    <message>
        <source>Bump Count</source>
        <translation>Antal bumpar</translation>
    </message>
    <message>
        <source>S1:</source>
        <translation>V1:</translation>
    </message>
    <message>
        <source>First Shift Time</source>
        <translation>Första växlingstid</translation>
    </message>
    <message>
        <source>S2:</source>
        <translation>V2:</translation>
    </message>
    <message>
        <source>Second Shift Time</source>
        <translation>Andra växlingstid</translation>
    </message>
    <message>
        <source>S3:</source>
        <translation>V3:</translation>
    </message>
    <message>
        <source>Third Shift Time</source>
        <translation>Tredje växlingstid</translation>
    </message>
    <message>
        <source>S4:</source>
        <translation>V4:</translation>
    </message>
    <message>
        <source>Fourth Shift Time</source>
        <translation>Fjärde växlingstid</translation>
    </message>
    <message>
        <source>Shift %1 average %2</source>
        <extracomment>Spoken: %1 is the shift&apos;s number, %2 its average time or N/A</extracomment>
        <translation>Växling %1, snitt %2</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <extracomment>The chart&apos;s series of shift %1&apos;s times, in a small selector: keep it short</extracomment>
        <translation>Växl. %1</translation>
    </message>
    <message numerus="yes">
        <source>Reaction times, %n runs</source>
        <translation>
            <numerusform>Reaktionstider, %n körning</numerusform>
            <numerusform>Reaktionstider, %n körningar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reaction times of %1, %n runs</source>
        <extracomment>Spoken: %1 is the run file&apos;s name</extracomment>
        <translation>
            <numerusform>Reaktionstider i %1, %n körning</numerusform>
            <numerusform>Reaktionstider i %1, %n körningar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shift %1 times, %n runs</source>
        <translation>
            <numerusform>Tider för växling %1, %n körning</numerusform>
            <numerusform>Tider för växling %1, %n körningar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shift %1 times of %2, %n runs</source>
        <extracomment>Spoken: %1 is the shift&apos;s number, %2 the run file&apos;s name</extracomment>
        <translation>
            <numerusform>Tider för växling %1 i %2, %n körning</numerusform>
            <numerusform>Tider för växling %1 i %2, %n körningar</numerusform>
        </translation>
    </message>
    <message>
        <source>No run file loaded</source>
        <translation>Ingen körfil inläst</translation>
    </message>
    <message>
        <source>Shift average; press for the next shift</source>
        <translation>Växlingssnitt; tryck för nästa växling</translation>
    </message>
    <message>
        <source>Run files</source>
        <translation>Körfiler</translation>
    </message>
    <message>
        <source>Series shown</source>
        <translation>Visad serie</translation>
    </message>
    <message>
        <source>Series compared</source>
        <translation>Jämförd serie</translation>
    </message>
    <message>
        <source>Run values</source>
        <translation>Körningens värden</translation>
    </message>
    <message>
        <source>Delete All Statistics Files from Vantrelock?</source>
        <translation>Radera alla körfiler på Vantrelock?</translation>
    </message>
    <message>
        <source>Do You Want to Delete Statistics File: %1?</source>
        <extracomment>%1 is the run file&apos;s name</extracomment>
        <translation>Vill du radera körfilen %1?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Vantrelock COM Port</source>
        <translation>Vantrelocks COM-port</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Portinställning</translation>
    </message>
    <message>
        <source>Connection Port:</source>
        <translation>Anslutningsport:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Current Practice Settings</source>
        <translation>Aktuella träningsinställningar</translation>
    </message>
    <message>
        <source>Current Rallycross Settings</source>
        <translation>Aktuella rallycrossinställningar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Return arrow</source>
        <translation>Returpil</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <translation>Vänster bana</translation>
    </message>
    <message>
        <source>Right Lane</source>
        <translation>Höger bana</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>Left lane, %1</source>
        <extracomment>what a screen reader says before a value; %1 is the row&apos;s caption, as Tree Speed</extracomment>
        <translation>Vänster bana, %1</translation>
    </message>
    <message>
        <source>Right lane, %1</source>
        <extracomment>what a screen reader says before a value; %1 is the row&apos;s caption, as Tree Speed</extracomment>
        <translation>Höger bana, %1</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Copyright (C) 2026 Vantrelock Mirelon developers
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 Vantrelock Mirelons utvecklare
Licens GPL-3.0-or-later: GNU GPL version 3 eller senare &lt;https://gnu.org/licenses/gpl.html&gt;.
Detta är fri programvara: du får fritt ändra och vidaredistribuera den.
Det finns INGEN GARANTI, så långt lagen tillåter.
</translation>
    </message>
</context>
</TS>
