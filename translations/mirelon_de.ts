<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cli</name>
    <message>
        <source>interrupted</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no --port</source>
        <extracomment>%1 is a command&apos;s name, such as &quot;show&quot;</extracomment>
        <translation>%1 nimmt kein --port</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a command&apos;s name, %2 what it takes as written in its help, such as &quot;show needs RUNFILE&quot;</extracomment>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;vantrelock %1 --help&apos;.</source>
        <translation>Mehr mit &apos;vantrelock %1 --help&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;vantrelock --help&apos;.</source>
        <translation>Mehr mit &apos;vantrelock --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: vantrelock %1 [options]</source>
        <extracomment>%1 is a command and its arguments, such as &quot;export RUNFILE&quot;; they stay as written</extracomment>
        <translation>Aufruf: vantrelock %1 [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>The Vantrelock practice tree from the command line: the same exchanges, files and
conversions as the Vantrelock Mirelon window.
</source>
        <translation>Die Startampel Vantrelock auf der Befehlszeile: derselbe Datenaustausch, dieselben Dateien
und Umwandlungen wie im Fenster von Vantrelock Mirelon.
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the device or a file failed, 2 bad arguments.
&apos;vantrelock COMMAND --help&apos; describes a command.
</source>
        <translation>Exit-Status: 0 erledigt, 1 Fehler des Geräts oder einer Datei, 2 falsche Argumente.
&apos;vantrelock COMMAND --help&apos; beschreibt einen Befehl.
</translation>
    </message>
    <message>
        <source>The club&apos;s tables are made. To give a member&apos;s role (here &quot;member&quot;) what a member needs, run as the database&apos;s owner:</source>
        <extracomment>The SQL statements follow on the next lines; &quot;member&quot; is the role&apos;s name in them</extracomment>
        <translation>Die Tabellen des Vereins sind angelegt. Damit die Rolle eines Mitglieds (hier &quot;member&quot;) hat, was ein Mitglied braucht, als Eigentümer der Datenbank ausführen:</translation>
    </message>
    <message>
        <source>it takes a name</source>
        <translation>braucht einen Namen</translation>
    </message>
    <message>
        <source>the practice history cannot be written: %1</source>
        <translation>der Trainingsverlauf kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>No club&apos;s server is set any more.</source>
        <translation>Kein Server des Vereins mehr eingestellt.</translation>
    </message>
    <message>
        <source>The club&apos;s server is set; this laptop meets it as %1.</source>
        <extracomment>%1 is the name this laptop has on the club&apos;s server</extracomment>
        <translation>Der Server des Vereins ist eingestellt; dieser Laptop gleicht sich mit ihm als %1 ab.</translation>
    </message>
    <message>
        <source>No club&apos;s server is set.</source>
        <translation>Kein Server des Vereins eingestellt.</translation>
    </message>
    <message>
        <source>Club&apos;s server: %1</source>
        <extracomment>%1 is the server&apos;s connection string</extracomment>
        <translation>Server des Vereins: %1</translation>
    </message>
    <message>
        <source>This laptop: %1</source>
        <extracomment>%1 is the name this laptop has on the club&apos;s server</extracomment>
        <translation>Dieser Laptop: %1</translation>
    </message>
    <message>
        <source>Last met: %1</source>
        <extracomment>%1 is when this laptop last met the club&apos;s server</extracomment>
        <translation>Zuletzt abgeglichen: %1</translation>
    </message>
    <message>
        <source>Not met yet.</source>
        <translation>Noch nicht abgeglichen.</translation>
    </message>
    <message>
        <source>no club&apos;s server is set; set one with &apos;vantrelock club set CONNINFO&apos;</source>
        <translation>kein Server des Vereins eingestellt; einen mit &apos;vantrelock club set CONNINFO&apos; einstellen</translation>
    </message>
    <message>
        <source>list the serial ports with the number the Setup dialog uses for each</source>
        <translation>die seriellen Anschlüsse auflisten, jeder mit der Nummer, die der Dialog Einrichtung für ihn verwendet</translation>
    </message>
    <message>
        <source>connect, print version, serial number and rallycross, disconnect</source>
        <translation>verbinden, Version, Seriennummer und Rallycross ausgeben, trennen</translation>
    </message>
    <message>
        <source>download every run file into a folder and print each stored path</source>
        <translation>alle Laufdateien in einen Ordner herunterladen und jeden gespeicherten Pfad ausgeben</translation>
    </message>
    <message>
        <source>where to store them (default: the program&apos;s Statistics folder)</source>
        <translation>wohin sie gespeichert werden (Standard: der Statistik-Ordner des Programms)</translation>
    </message>
    <message>
        <source>the driver the sessions go to (default: the one new downloads go to; &quot;&quot; for none)</source>
        <translation>der Fahrer, dem die Sessions zugewiesen werden (Standard: der für neue Downloads; &quot;&quot; für keinen)</translation>
    </message>
    <message>
        <source>delete the run files on the device, asking first</source>
        <translation>die Laufdateien auf dem Gerät löschen, nach Rückfrage</translation>
    </message>
    <message>
        <source>do not ask</source>
        <translation>nicht nachfragen</translation>
    </message>
    <message>
        <source>print a run file&apos;s figures and a table of its runs</source>
        <translation>die Kennzahlen einer Laufdatei und eine Tabelle ihrer Läufe ausgeben</translation>
    </message>
    <message>
        <source>write a run file&apos;s runs and figures as CSV</source>
        <translation>die Läufe und Kennzahlen einer Laufdatei als CSV schreiben</translation>
    </message>
    <message>
        <source>the CSV file (default: the run file&apos;s name with .csv; - for standard output)</source>
        <translation>die CSV-Datei (Standard: der Name der Laufdatei mit .csv; - für die Standardausgabe)</translation>
    </message>
    <message>
        <source>replace the CSV file if it exists</source>
        <translation>die CSV-Datei ersetzen, falls es sie gibt</translation>
    </message>
    <message>
        <source>print the practice history: one line per run file brought home, oldest first</source>
        <translation>den Trainingsverlauf ausgeben: eine Zeile je heruntergeladener Laufdatei, die älteste zuerst</translation>
    </message>
    <message>
        <source>only the sessions of the device with this serial number</source>
        <translation>nur die Sessions des Geräts mit dieser Seriennummer</translation>
    </message>
    <message>
        <source>only the sessions of this driver (&quot;&quot; for those of none)</source>
        <translation>nur die Sessions dieses Fahrers (&quot;&quot; für die ohne Fahrer)</translation>
    </message>
    <message>
        <source>CSV as Export writes it (dates as yyyy-MM-dd HH:mm:ss)</source>
        <translation>CSV, wie der Export sie schreibt (Daten als JJJJ-MM-TT hh:mm:ss)</translation>
    </message>
    <message>
        <source>only the sessions from this day on (yyyy-MM-dd)</source>
        <translation>nur die Sessions ab diesem Tag (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>only the sessions up to this day (yyyy-MM-dd)</source>
        <translation>nur die Sessions bis zu diesem Tag (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>the summary of the rallycross sessions (default: drag practice)</source>
        <translation>die Zusammenfassung der Rallycross-Sessions (Standard: Drag-Training)</translation>
    </message>
    <message>
        <source>print the personal bests, the trend and the reaction times&apos; distribution</source>
        <translation>die persönlichen Bestwerte, den Trend und die Verteilung der Reaktionszeiten ausgeben</translation>
    </message>
    <message>
        <source>with --summary --driver: a second driver side by side</source>
        <translation>mit --summary --driver: ein zweiter Fahrer daneben</translation>
    </message>
    <message>
        <source>give the sessions of these run files (found by their content) to a driver</source>
        <translation>die Sessions dieser Laufdateien (nach ihrem Inhalt gefunden) einem Fahrer zuweisen</translation>
    </message>
    <message>
        <source>the driver, made when new (&quot;&quot; takes the sessions back)</source>
        <translation>der Fahrer, angelegt, wenn neu (&quot;&quot; nimmt die Sessions zurück)</translation>
    </message>
    <message>
        <source>set a driver&apos;s goal: a target average and a largest spread</source>
        <translation>das Ziel eines Fahrers setzen: ein Zieldurchschnitt und eine größte Streuung</translation>
    </message>
    <message>
        <source>the driver, made when new</source>
        <translation>der Fahrer, angelegt, wenn neu</translation>
    </message>
    <message>
        <source>the target average reaction time, such as 0.510</source>
        <translation>die Ziel-Durchschnittsreaktionszeit, etwa 0.510</translation>
    </message>
    <message>
        <source>the largest spread, such as 0.020</source>
        <translation>die größte Streuung, etwa 0.020</translation>
    </message>
    <message>
        <source>the largest share of a session&apos;s runs that may be red lights (default: any)</source>
        <translation>der größte Anteil der Läufe einer Session, der Rotlicht sein darf (Standard: beliebig)</translation>
    </message>
    <message>
        <source>remove the driver&apos;s goal</source>
        <translation>das Ziel des Fahrers entfernen</translation>
    </message>
    <message>
        <source>make a club&apos;s tables on its PostgreSQL server and print what a member&apos;s role needs</source>
        <translation>die Tabellen eines Vereins auf seinem PostgreSQL-Server anlegen und ausgeben, was die Rolle eines Mitglieds braucht</translation>
    </message>
    <message>
        <source>remember the club&apos;s server for this computer (&quot;&quot; forgets it)</source>
        <translation>den Server des Vereins für diesen Computer merken (&quot;&quot; vergisst ihn)</translation>
    </message>
    <message>
        <source>this laptop&apos;s name there (default: the computer&apos;s)</source>
        <translation>der Name dieses Laptops dort (Standard: der des Computers)</translation>
    </message>
    <message>
        <source>say which club&apos;s server is set and when this laptop last met it</source>
        <translation>sagen, welcher Server des Vereins eingestellt ist und wann dieser Laptop sich zuletzt mit ihm abgeglichen hat</translation>
    </message>
    <message>
        <source>send the sessions, drivers and goals new here to the club&apos;s server, and receive the others&apos;</source>
        <translation>die hier neuen Sessions, Fahrer und Ziele an den Server des Vereins senden und die der anderen empfangen</translation>
    </message>
    <message>
        <source>connect and print the practice settings</source>
        <translation>verbinden und die Trainingseinstellungen ausgeben</translation>
    </message>
    <message>
        <source>print the rallycross settings too</source>
        <translation>auch die Rallycross-Einstellungen ausgeben</translation>
    </message>
    <message>
        <source>write the working bitmap, user.txt and user.raw for a picture, fitted to 480 x 272</source>
        <translation>die Arbeits-Bitmap, user.txt und user.raw für ein Bild schreiben, auf 480 x 272 eingepasst</translation>
    </message>
    <message>
        <source>where to write them (default: the program folder)</source>
        <translation>wohin sie geschrieben werden (Standard: der Programmordner)</translation>
    </message>
    <message>
        <source>fit a picture and upload it to the device&apos;s display</source>
        <translation>ein Bild einpassen und auf die Anzeige des Geräts hochladen</translation>
    </message>
    <message>
        <source>show the device&apos;s stored picture on its display</source>
        <translation>das gespeicherte Bild des Geräts auf seiner Anzeige zeigen</translation>
    </message>
    <message>
        <source>delete the device&apos;s stored picture</source>
        <translation>das gespeicherte Bild des Geräts löschen</translation>
    </message>
    <message>
        <source>the port: a number as the Setup dialog takes it, or a device path (default: the only USB serial port, or VANTRELOCK_PORT)</source>
        <translation>der Anschluss: eine Nummer, wie der Dialog Einrichtung sie nimmt, oder ein Gerätepfad (Standard: der einzige serielle USB-Anschluss oder VANTRELOCK_PORT)</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <source>print the version and the licence</source>
        <translation>Version und Lizenz ausgeben</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>--port takes a number from 1 or a device path</source>
        <translation>--port nimmt eine Nummer ab 1 oder einen Gerätepfad</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; its answer may be misread</source>
        <translation>die Antworten des Geräts sind aus dem Takt geraten; seine Antwort kann falsch gelesen sein</translation>
    </message>
    <message>
        <source>no USB serial port found</source>
        <translation>kein serieller USB-Anschluss gefunden</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Seriennummer: %1</translation>
    </message>
    <message>
        <source>Rallycross: yes</source>
        <translation>Rallycross: ja</translation>
    </message>
    <message>
        <source>Rallycross: no</source>
        <translation>Rallycross: nein</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; the version and serial number may be misread</source>
        <translation>die Antworten des Geräts sind aus dem Takt geraten; Version und Seriennummer können falsch gelesen sein</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Downloading rallycross run file %1 of %2</source>
        <translation>Rallycross-Laufdatei %1 von %2 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading run file %1 of %2</source>
        <translation>Laufdatei %1 von %2 wird heruntergeladen</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; run files may be missing</source>
        <translation>die Antworten des Geräts sind aus dem Takt geraten; Laufdateien können fehlen</translation>
    </message>
    <message numerus="yes">
        <source>the device&apos;s replies went out of step; the %n run files stored may be misread, and others may be missing</source>
        <translation>
            <numerusform>die Antworten des Geräts sind aus dem Takt geraten; die gespeicherte Laufdatei kann falsch gelesen sein, und andere können fehlen</numerusform>
            <numerusform>die Antworten des Geräts sind aus dem Takt geraten; die %n gespeicherten Laufdateien können falsch gelesen sein, und andere können fehlen</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete All Statistics Files from Vantrelock?</source>
        <translation>Alle Statistikdateien von der Vantrelock löschen?</translation>
    </message>
    <message>
        <source>nothing deleted</source>
        <translation>nichts gelöscht</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; its answers to the deletion may be misread</source>
        <translation>die Antworten des Geräts sind aus dem Takt geraten; seine Antworten auf das Löschen können falsch gelesen sein</translation>
    </message>
    <message>
        <source>Run files deleted; the device had no rallycross files to delete.</source>
        <translation>Laufdateien gelöscht; das Gerät hatte keine Rallycross-Dateien zu löschen.</translation>
    </message>
    <message>
        <source>Run files and rallycross run files deleted.</source>
        <translation>Laufdateien und Rallycross-Laufdateien gelöscht.</translation>
    </message>
    <message>
        <source>Run files deleted.</source>
        <translation>Laufdateien gelöscht.</translation>
    </message>
    <message>
        <source>(unknown code)</source>
        <translation>(unbekannter Code)</translation>
    </message>
    <message>
        <source>the device has no rallycross settings</source>
        <translation>das Gerät hat keine Rallycross-Einstellungen</translation>
    </message>
    <message>
        <source>Rallycross:</source>
        <translation>Rallycross:</translation>
    </message>
    <message>
        <source>the device refused its rallycross settings</source>
        <translation>das Gerät hat seine Rallycross-Einstellungen verweigert</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; the settings printed may be misread</source>
        <translation>die Antworten des Geräts sind aus dem Takt geraten; die ausgegebenen Einstellungen können falsch gelesen sein</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Läufe: %1</translation>
    </message>
    <message>
        <source>Reds: %1</source>
        <translation>Rotlichter: %1</translation>
    </message>
    <message>
        <source>Wins: %1</source>
        <translation>Siege: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>Durchschnitt: %1</translation>
    </message>
    <message>
        <source>Spread: %1</source>
        <translation>Streuung: %1</translation>
    </message>
    <message>
        <source>Shift averages: %1</source>
        <translation>Mittlere Schaltzeiten: %1</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The heading of the table&apos;s column of run numbers</extracomment>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>RT</source>
        <extracomment>The heading of the table&apos;s column of reaction times</extracomment>
        <translation>RZ</translation>
    </message>
    <message>
        <source>Bump</source>
        <extracomment>The heading of the table&apos;s column of bump counts</extracomment>
        <translation>Bump</translation>
    </message>
    <message>
        <source>S%1</source>
        <extracomment>The heading of the table&apos;s column of the times of shift %1 (1 to 4)</extracomment>
        <translation>S%1</translation>
    </message>
    <message>
        <source>%1 is the run file itself; name another CSV file with -o</source>
        <translation>%1 ist die Laufdatei selbst; mit -o eine andere CSV-Datei angeben</translation>
    </message>
    <message>
        <source>%1 already exists; --force replaces it</source>
        <translation>%1 gibt es schon; --force ersetzt die Datei</translation>
    </message>
    <message>
        <source>%1 cannot be negative: &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name, such as --spread, %2 the value given</extracomment>
        <translation>%1 darf nicht negativ sein: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 takes seconds from 0 to 10 with at most three decimals, such as 0.510: &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name, such as --spread, %2 the value given</extracomment>
        <translation>%1 nimmt Sekunden von 0 bis 10 mit höchstens drei Dezimalstellen, etwa 0.510: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--summary and --csv do not go together</source>
        <translation>--summary und --csv passen nicht zusammen</translation>
    </message>
    <message>
        <source>--compare goes with --summary and --driver NAME</source>
        <translation>--compare geht nur mit --summary und --driver NAME</translation>
    </message>
    <message>
        <source>it takes a driver&apos;s name</source>
        <translation>braucht den Namen eines Fahrers</translation>
    </message>
    <message>
        <source>there is no practice history to show</source>
        <translation>es gibt keinen Trainingsverlauf zum Anzeigen</translation>
    </message>
    <message>
        <source>%1, device %2, of %3</source>
        <extracomment>A session in a list: %1 is when it arrived, %2 the device&apos;s serial number, %3 the driver&apos;s name</extracomment>
        <translation>%1, Gerät %2, Fahrer %3</translation>
    </message>
    <message>
        <source>%1, device %2, of no driver</source>
        <extracomment>A session in a list: %1 is when it arrived, %2 the device&apos;s serial number</extracomment>
        <translation>%1, Gerät %2, ohne Fahrer</translation>
    </message>
    <message>
        <source>%1, an unknown device, of %2</source>
        <extracomment>A session in a list: %1 is when it arrived, %2 the driver&apos;s name</extracomment>
        <translation>%1, unbekanntes Gerät, Fahrer %2</translation>
    </message>
    <message>
        <source>%1, an unknown device, of no driver</source>
        <extracomment>A session in a list: %1 is when it arrived</extracomment>
        <translation>%1, unbekanntes Gerät, ohne Fahrer</translation>
    </message>
    <message>
        <source>assign needs --driver NAME (--driver &quot;&quot; takes the sessions back)</source>
        <translation>assign braucht --driver NAME (--driver &quot;&quot; nimmt die Sessions zurück)</translation>
    </message>
    <message>
        <source>the practice history cannot be changed</source>
        <translation>der Trainingsverlauf kann nicht geändert werden</translation>
    </message>
    <message>
        <source>the run file %1 is not in the practice history</source>
        <translation>die Laufdatei %1 ist nicht im Trainingsverlauf</translation>
    </message>
    <message>
        <source>cannot read the run file %1</source>
        <translation>die Laufdatei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the practice history has no session of the run file %1</source>
        <translation>der Trainingsverlauf hat keine Session der Laufdatei %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The end of a list of sessions cut short: %n more sessions</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the name %1 could mean %n sessions (%2); give the path of the run file itself</source>
        <extracomment>%1 is a run file&apos;s name, %2 the list of the sessions it could mean</extracomment>
        <translation>
            <numerusform>der Name %1 könnte %n Session meinen (%2); den Pfad der Laufdatei selbst angeben</numerusform>
            <numerusform>der Name %1 könnte %n Sessions meinen (%2); den Pfad der Laufdatei selbst angeben</numerusform>
        </translation>
    </message>
    <message>
        <source>the sessions could not be given to the driver</source>
        <translation>die Sessions konnten dem Fahrer nicht zugewiesen werden</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions taken back from their driver</source>
        <translation>
            <numerusform>%n Session vom Fahrer zurückgenommen</numerusform>
            <numerusform>%n Sessions von ihren Fahrern zurückgenommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions given to %1</source>
        <translation>
            <numerusform>%n Session an %1 zugewiesen</numerusform>
            <numerusform>%n Sessions an %1 zugewiesen</numerusform>
        </translation>
    </message>
    <message>
        <source>goal needs --driver NAME</source>
        <translation>goal braucht --driver NAME</translation>
    </message>
    <message>
        <source>goal needs a driver&apos;s name</source>
        <translation>goal braucht den Namen eines Fahrers</translation>
    </message>
    <message>
        <source>--clear takes no --average, --spread or --red-lights</source>
        <translation>--clear geht nicht mit --average, --spread oder --red-lights</translation>
    </message>
    <message>
        <source>goal needs --average SECONDS and --spread SECONDS, or --clear</source>
        <translation>goal braucht --average SECONDS und --spread SECONDS, oder --clear</translation>
    </message>
    <message>
        <source>--red-lights takes a percentage from 0 to 100, such as 10: &apos;%1&apos;</source>
        <translation>--red-lights nimmt einen Prozentsatz von 0 bis 100, etwa 10: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the goal could not be stored</source>
        <translation>das Ziel konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Goal for %1: average %2 s, spread %3 s, at most %4 % red lights</source>
        <extracomment>%1 is the driver&apos;s name, %2 and %3 seconds, %4 a percentage</extracomment>
        <translation>Ziel für %1: Durchschnitt %2 s, Streuung %3 s, höchstens %4 % Rotlichter</translation>
    </message>
    <message>
        <source>Goal for %1: average %2 s, spread %3 s</source>
        <extracomment>%1 is the driver&apos;s name, %2 and %3 seconds</extracomment>
        <translation>Ziel für %1: Durchschnitt %2 s, Streuung %3 s</translation>
    </message>
    <message>
        <source>Goal for %1 cleared</source>
        <translation>Ziel für %1 gelöscht</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a picture&apos;s file, %2 what is wrong with it</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Fitted to %1 x %2 pixels.</source>
        <translation>Auf %1 x %2 Pixel eingepasst.</translation>
    </message>
    <message>
        <source>Sending image: piece %1 of %2</source>
        <translation>Bild wird gesendet: Teil %1 von %2</translation>
    </message>
    <message>
        <source>the device&apos;s replies went out of step; its answers to the upload may be misread</source>
        <translation>die Antworten des Geräts sind aus dem Takt geraten; seine Antworten auf das Hochladen können falsch gelesen sein</translation>
    </message>
</context>
<context>
    <name>Club</name>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>the connection string is empty</source>
        <translation>die Verbindungszeichenkette ist leer</translation>
    </message>
    <message>
        <source>the connection string is not one PostgreSQL reads: %1</source>
        <translation>die Verbindungszeichenkette ist keine, die PostgreSQL liest: %1</translation>
    </message>
    <message>
        <source>the connection string holds a password, which the program never writes into its files; keep it in ~/.pgpass instead</source>
        <translation>die Verbindungszeichenkette enthält ein Passwort, das das Programm nie in seine Dateien schreibt; das Passwort gehört stattdessen in ~/.pgpass</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (on Debian: apt install libqt6sql6-psql)</source>
        <translation>der PostgreSQL-Treiber von Qt ist nicht installiert (unter Debian: apt install libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>the club&apos;s server refused the password: %1</source>
        <translation>der Server des Vereins lehnte das Passwort ab: %1</translation>
    </message>
    <message>
        <source>the club&apos;s server cannot be reached: %1</source>
        <translation>der Server des Vereins ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>the club&apos;s server cannot be read: %1</source>
        <translation>der Server des Vereins kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the database already holds a club&apos;s tables (version %1)</source>
        <translation>die Datenbank enthält schon die Tabellen eines Vereins (Version %1)</translation>
    </message>
    <message>
        <source>the club&apos;s server cannot be written: %1</source>
        <translation>auf den Server des Vereins kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the club&apos;s tables cannot be made: %1</source>
        <translation>die Tabellen des Vereins können nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>the connection to the club&apos;s server is lost</source>
        <translation>die Verbindung zum Server des Vereins ist verloren</translation>
    </message>
    <message>
        <source>the practice history cannot be written: %1</source>
        <translation>der Trainingsverlauf kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the club&apos;s server has no club&apos;s tables yet; its administrator makes them with &apos;vantrelock club init&apos;</source>
        <translation>der Server des Vereins hat noch keine Vereinstabellen; sein Administrator legt sie mit &apos;vantrelock club init&apos; an</translation>
    </message>
    <message>
        <source>the club&apos;s server holds tables of a newer version of the program (%1, this one knows %2); update the program to meet it</source>
        <extracomment>%1 and %2 are the versions of the club&apos;s tables.</extracomment>
        <translation>der Server des Vereins hat Tabellen einer neueren Version des Programms (%1, dieses kennt %2); für den Abgleich das Programm aktualisieren</translation>
    </message>
    <message>
        <source>the sync with the club&apos;s server stopped: %1</source>
        <translation>der Abgleich mit dem Server des Vereins brach ab: %1</translation>
    </message>
    <message>
        <source>the goal of %1 (from %2)</source>
        <translation>das Ziel von %1 (von %2)</translation>
    </message>
    <message>
        <source>the practice history cannot be read: %1</source>
        <translation>der Trainingsverlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 to no driver (from %2)</source>
        <translation>%1 an keinen Fahrer (von %2)</translation>
    </message>
    <message>
        <source>%1 to %2 (from %3)</source>
        <translation>%1 an %2 (von %3)</translation>
    </message>
    <message>
        <source>a session from the club&apos;s server cannot be kept: %1</source>
        <translation>eine Session vom Server des Vereins kann nicht behalten werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n Session</numerusform>
            <numerusform>%n Sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n laptops</source>
        <translation>
            <numerusform>%n Laptop</numerusform>
            <numerusform>%n Laptops</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent %1, received %2 from %3.</source>
        <extracomment>%1 is the sessions sent (&quot;12 sessions&quot;), %2 the number received, %3 the laptops they came from (&quot;3 laptops&quot;).</extracomment>
        <translation>%1 gesendet, %2 empfangen von %3.</translation>
    </message>
    <message>
        <source>Sent %1, received %2.</source>
        <extracomment>%1 is the sessions sent (&quot;12 sessions&quot;), %2 the number received.</extracomment>
        <translation>%1 gesendet, %2 empfangen.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes replaced yours: %1</source>
        <extracomment>%1 is the changes of this laptop that another laptop&apos;s later ones replaced.</extracomment>
        <translation>
            <numerusform>%n eigene Änderung wurde ersetzt: %1</numerusform>
            <numerusform>%n eigene Änderungen wurden ersetzt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent %1, received %2 from %3; %4.</source>
        <extracomment>%1 is the sessions sent (&quot;12 sessions&quot;), %2 the number received, %3 the laptops they came from, %4 the changes replaced (&quot;1 change replaced yours: RUNS03.txt to Ben (from laptop-2)&quot;).</extracomment>
        <translation>%1 gesendet, %2 empfangen von %3; %4.</translation>
    </message>
    <message>
        <source>Sent %1, received %2; %3.</source>
        <extracomment>%1 is the sessions sent (&quot;12 sessions&quot;), %2 the number received, %3 the changes replaced.</extracomment>
        <translation>%1 gesendet, %2 empfangen; %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as typed, such as --prot</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is the option&apos;s name, such as --fast</extracomment>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is the option&apos;s name, such as --port</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <extracomment>%1 is the reason, such as &quot;no space left on device&quot;</extracomment>
        <translation>die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>ConnectGroup</name>
    <message>
        <source>N/C</source>
        <extracomment>Short for &quot;not connected&quot;, in place of the version, serial number, date and time</extracomment>
        <translation>n. v.</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>group title</comment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Connect Date:</source>
        <translation>Verbunden am:</translation>
    </message>
    <message>
        <source>Connect Time:</source>
        <translation>Verbunden um:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>No Response from Vantrelock</source>
        <translation>Keine Antwort von der Vantrelock</translation>
    </message>
    <message>
        <source>Invalid Response from Vantrelock</source>
        <translation>Ungültige Antwort von der Vantrelock</translation>
    </message>
    <message>
        <source>Error Connecting to Vantrelock</source>
        <translation>Fehler beim Verbinden mit der Vantrelock</translation>
    </message>
    <message>
        <source>Vantrelock Port Not Found</source>
        <translation>Anschluss der Vantrelock nicht gefunden</translation>
    </message>
    <message>
        <source>Error Disconnecting from Vantrelock</source>
        <translation>Fehler beim Trennen von der Vantrelock</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>%1 is not a CSV file: Export saves only files ending in .csv.</source>
        <extracomment>%1 is the file name chosen in the save dialog</extracomment>
        <translation>%1 ist keine CSV-Datei: Export speichert nur Dateien mit der Endung .csv.</translation>
    </message>
</context>
<context>
    <name>DownloadRecording</name>
    <message>
        <source>a session of no driver, of %1</source>
        <extracomment>Whose a run file is, after &quot;it stays&quot;: %1 is the session&apos;s day and time.</extracomment>
        <translation>eine Session ohne Fahrer vom %1</translation>
    </message>
    <message>
        <source>%1&apos;s session of %2</source>
        <extracomment>Whose a run file is, after &quot;it stays&quot;: %1 is the driver, %2 the session&apos;s day and time.</extracomment>
        <translation>die Session von %1 vom %2</translation>
    </message>
    <message>
        <source>The run file %1 was already in the practice history: it stays %2.</source>
        <extracomment>%2 is whose it is (&quot;Ann&apos;s session of 2026-03-01 18:05&quot;).</extracomment>
        <translation>Die Laufdatei %1 war schon im Trainingsverlauf: Sie bleibt %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the run files were already in the practice history and stay as they were: %1.</source>
        <extracomment>%1 is the run files, each with whose it is.</extracomment>
        <translation>
            <numerusform>%n der Laufdateien war schon im Trainingsverlauf und bleibt, wie sie war: %1.</numerusform>
            <numerusform>%n der Laufdateien waren schon im Trainingsverlauf und bleiben, wie sie waren: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as typed or read</extracomment>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number</extracomment>
        <translation>E/A-Fehler %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>there is no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>ihr Ordner existiert nicht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file would pass the size limit for files</source>
        <translation>die Datei würde die Größengrenze für Dateien überschreiten</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>eine Datei dieses Namens gibt es schon</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>part of the path is not a folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>%1 was written, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm it</extracomment>
        <translation>%1 wurde geschrieben, aber der Datenträger hat es nicht bestätigt: %2</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, socket or device)</source>
        <translation>es ist keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;permission denied&quot;</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, such as &quot;permission denied&quot;</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FolderImport</name>
    <message numerus="yes">
        <source>Reading %1 of %Ln run files</source>
        <extracomment>%1 is how many of them were read.</extracomment>
        <translation>
            <numerusform>Lese %1 von %Ln Laufdatei</numerusform>
            <numerusform>Lese %1 von %Ln Laufdateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoalLine</name>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>the history file %1 cannot be written: the disk is full</source>
        <translation>die Verlaufsdatei %1 kann nicht geschrieben werden: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the history file %1 is read-only</source>
        <translation>die Verlaufsdatei %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the history file %1 is locked by another program</source>
        <translation>die Verlaufsdatei %1 ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>the history file %1 is damaged</source>
        <translation>die Verlaufsdatei %1 ist beschädigt</translation>
    </message>
    <message>
        <source>the history file %1 cannot be opened or created</source>
        <translation>die Verlaufsdatei %1 kann weder geöffnet noch angelegt werden</translation>
    </message>
    <message>
        <source>the history file %1 cannot grow: the disk is full</source>
        <translation>die Verlaufsdatei %1 kann nicht wachsen: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the history file %1 could not be read or written (a disk error)</source>
        <translation>die Verlaufsdatei %1 konnte nicht gelesen oder geschrieben werden (ein Datenträgerfehler)</translation>
    </message>
    <message>
        <source>the history file %1 took too long to read (it may be damaged)</source>
        <translation>das Lesen der Verlaufsdatei %1 dauerte zu lange (sie ist vielleicht beschädigt)</translation>
    </message>
    <message>
        <source>the history file %1 cannot be used (%2)</source>
        <extracomment>%2 is SQLite&apos;s own words for the failure.</extracomment>
        <translation>die Verlaufsdatei %1 kann nicht verwendet werden (%2)</translation>
    </message>
    <message>
        <source>it is shown, but new run files are not added</source>
        <translation>sie wird gezeigt, aber neue Laufdateien kommen nicht hinzu</translation>
    </message>
    <message>
        <source>it could not be brought to this version of the program: it is shown as it is, but new run files are not added</source>
        <translation>sie konnte nicht auf diese Version des Programms gebracht werden: Sie wird gezeigt, wie sie ist, aber neue Laufdateien kommen nicht hinzu</translation>
    </message>
    <message>
        <source>it cannot be shown either</source>
        <translation>sie kann auch nicht gezeigt werden</translation>
    </message>
    <message>
        <source>a new history file %1 could not be started</source>
        <translation>eine neue Verlaufsdatei %1 konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>The practice history is off: %1. Run files are still downloaded and stored as usual.</source>
        <extracomment>%1 is why (&quot;the history file ... is read-only&quot;).</extracomment>
        <translation>Der Trainingsverlauf ist aus: %1. Laufdateien werden weiterhin wie gewohnt heruntergeladen und gespeichert.</translation>
    </message>
    <message>
        <source>The practice history was not written: %1. It is tried again at the next change.</source>
        <extracomment>%1 is why (&quot;the history file ... is locked by another program&quot;).</extracomment>
        <translation>Der Trainingsverlauf wurde nicht geschrieben: %1. Bei der nächsten Änderung wird es erneut versucht.</translation>
    </message>
    <message>
        <source>the history file %1 is not a regular file</source>
        <translation>die Verlaufsdatei %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed (on Debian and Ubuntu: libqt6sql6-sqlite)</source>
        <translation>der SQLite-Treiber von Qt ist nicht installiert (unter Debian und Ubuntu: libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>it is too large to be shown without bringing it to this version of the program</source>
        <translation>sie ist zu groß, um ohne Umstellung auf diese Version des Programms gezeigt zu werden</translation>
    </message>
    <message>
        <source>the history file %1 is damaged, and it could not be renamed to set it aside</source>
        <translation>die Verlaufsdatei %1 ist beschädigt, und sie konnte nicht umbenannt werden, um sie beiseitezulegen</translation>
    </message>
    <message>
        <source>The practice history file %1 is not a practice history. It was renamed to %2 and a new history was started.</source>
        <extracomment>%2 is the name it was renamed to.</extracomment>
        <translation>Die Verlaufsdatei %1 ist kein Trainingsverlauf. Sie wurde in %2 umbenannt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The practice history file %1 was damaged. It was renamed to %2 and a new history was started.</source>
        <translation>Die Verlaufsdatei %1 war beschädigt. Sie wurde in %2 umbenannt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>the history file %1 could not be written: a disk error, or the size limit for files</source>
        <translation>die Verlaufsdatei %1 konnte nicht geschrieben werden: ein Datenträgerfehler oder die Größengrenze für Dateien</translation>
    </message>
    <message>
        <source>the history file %1 cannot be written: the disk is full (there is no room for its journal)</source>
        <translation>die Verlaufsdatei %1 kann nicht geschrieben werden: Der Datenträger ist voll (kein Platz für ihr Journal)</translation>
    </message>
    <message>
        <source>the history file %1 cannot be written: its journal cannot be made in its folder</source>
        <translation>die Verlaufsdatei %1 kann nicht geschrieben werden: Ihr Journal kann in ihrem Ordner nicht angelegt werden</translation>
    </message>
    <message>
        <source>the history file %1 was written by a newer version of the program</source>
        <translation>die Verlaufsdatei %1 wurde von einer neueren Version des Programms geschrieben</translation>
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
        <translation>&amp;Downloads an:</translation>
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
    <name>ImageGroup</name>
    <message>
        <source>Select Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF-Bild</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>JPEG Image File</source>
        <translation>JPEG-Bilddatei</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>No Image Loaded</source>
        <translation>Kein Bild geladen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load Image from File</source>
        <translation>Bild aus Datei laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Image on Screen</source>
        <translation>Bild auf dem Bildschirm entfernen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Show Image on Vantrelock</source>
        <translation>Bild auf der Vantrelock anzeigen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send Image to Vantrelock</source>
        <translation>Bild an die Vantrelock senden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Image from Vantrelock</source>
        <translation>Bild auf der Vantrelock löschen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Sending progress</source>
        <translation>Fortschritt beim Senden</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Ready to Send</source>
        <translation>Bereit zum Senden</translation>
    </message>
    <message>
        <source>No Image Selected!</source>
        <translation>Kein Bild gewählt!</translation>
    </message>
    <message>
        <source>The Vantrelock holds no picture to display: Send stores the one shown here.</source>
        <translation>Die Vantrelock hat kein Bild zum Anzeigen: Senden speichert das hier gezeigte.</translation>
    </message>
    <message>
        <source>The Vantrelock held no picture to delete.</source>
        <translation>Die Vantrelock hatte kein Bild zum Löschen.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unable to read image data: the JPEG has more than %1 scans</source>
        <translation>Bilddaten nicht lesbar: das JPEG hat mehr als %1 Scans</translation>
    </message>
    <message>
        <source>Unable to read image data: the JPEG&apos;s scans go over its picture more than %1 times</source>
        <translation>Bilddaten nicht lesbar: die Scans des JPEG gehen mehr als %1-mal über das Bild</translation>
    </message>
    <message>
        <source>Unable to read image data: the JPEG holds far more data than its picture can need</source>
        <translation>Bilddaten nicht lesbar: das JPEG enthält weit mehr Daten, als sein Bild brauchen kann</translation>
    </message>
    <message>
        <source>Unable to read image data: this progressive JPEG needs more than %1 MB to decode</source>
        <translation>Bilddaten nicht lesbar: dieses progressive JPEG braucht zum Dekodieren mehr als %1 MB</translation>
    </message>
    <message>
        <source>Unable to read image data: %1</source>
        <extracomment>%1 is the decoder&apos;s own words (in English)</extracomment>
        <translation>Bilddaten nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Unable to read image data: JPEG with %1 colour components</source>
        <translation>Bilddaten nicht lesbar: JPEG mit %1 Farbkomponenten</translation>
    </message>
    <message>
        <source>Image Too Large: %1 x %2 pixels; the largest accepted is %3 pixels (%4 x %5)</source>
        <extracomment>%1 x %2 is the picture&apos;s size; %3 the most pixels accepted, %4 x %5 that size</extracomment>
        <translation>Bild zu groß: %1 x %2 Pixel; höchstens %3 Pixel (%4 x %5) werden angenommen</translation>
    </message>
    <message>
        <source>Image Cannot Be Fitted: %1 x %2 pixels would shrink to %3 x %4</source>
        <extracomment>%1 x %2 is the picture&apos;s size, %3 x %4 the size it would shrink to for the display (a side 0)</extracomment>
        <translation>Bild nicht einpassbar: %1 x %2 Pixel würden auf %3 x %4 schrumpfen</translation>
    </message>
    <message>
        <source>Image Too Large: the drawing holds more than %1 MB of text</source>
        <translation>Bild zu groß: die Zeichnung enthält mehr als %1 MB Text</translation>
    </message>
    <message>
        <source>Unable to read image data: out of memory</source>
        <translation>Bilddaten nicht lesbar: nicht genug Speicher</translation>
    </message>
    <message>
        <source>Unable to read image data: the compressed drawing is damaged or cut off</source>
        <translation>Bilddaten nicht lesbar: die komprimierte Zeichnung ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>Unknown image format</source>
        <translation>Unbekanntes Bildformat</translation>
    </message>
    <message>
        <source>Unable to read image data: the file holds %1 bytes, too few for the %2 x %3 pixels its header declares</source>
        <extracomment>%1 is the file&apos;s size in bytes, %2 x %3 the picture&apos;s size</extracomment>
        <translation>Bilddaten nicht lesbar: die Datei enthält %1 Bytes, zu wenige für die %2 x %3 Pixel, die ihr Kopf angibt</translation>
    </message>
    <message>
        <source>Image Too Large: %1 x %2 pixels; the largest %3 picture accepted is %4 pixels (a JPEG or PNG may have %5)</source>
        <extracomment>%1 x %2 is the picture&apos;s size, %3 its format (GIF, BMP), %4 the most pixels accepted in that format</extracomment>
        <translation>Bild zu groß: %1 x %2 Pixel; ein %3-Bild darf höchstens %4 Pixel haben (ein JPEG oder PNG %5)</translation>
    </message>
    <message>
        <source>Unable to read image data: the file holds far more data than its picture can need</source>
        <translation>Bilddaten nicht lesbar: die Datei enthält weit mehr Daten, als ihr Bild brauchen kann</translation>
    </message>
    <message>
        <source>Unable to read image data: the file ends too early</source>
        <translation>Bilddaten nicht lesbar: die Datei endet zu früh</translation>
    </message>
</context>
<context>
    <name>PictureExchange</name>
    <message>
        <source>Error Sending Image: Image Format Incorrect!</source>
        <translation>Fehler beim Senden des Bildes: Bildformat falsch!</translation>
    </message>
    <message>
        <source>Error Communicating with Vantrelock</source>
        <translation>Fehler in der Kommunikation mit der Vantrelock</translation>
    </message>
    <message>
        <source>Error Sending Image to Vantrelock</source>
        <translation>Fehler beim Senden des Bildes an die Vantrelock</translation>
    </message>
    <message>
        <source>Sending Image...</source>
        <translation>Bild wird gesendet...</translation>
    </message>
    <message>
        <source>Send Successful!</source>
        <translation>Senden erfolgreich!</translation>
    </message>
    <message>
        <source>Image Displayed!</source>
        <translation>Bild angezeigt!</translation>
    </message>
    <message>
        <source>Error Displaying Image</source>
        <translation>Fehler beim Anzeigen des Bildes</translation>
    </message>
    <message>
        <source>No Image to Display</source>
        <translation>Kein Bild zum Anzeigen</translation>
    </message>
    <message>
        <source>Delete Successful!</source>
        <translation>Löschen erfolgreich!</translation>
    </message>
    <message>
        <source>Error Deleting Image</source>
        <translation>Fehler beim Löschen des Bildes</translation>
    </message>
    <message>
        <source>No Image to Delete</source>
        <translation>Kein Bild zum Löschen</translation>
    </message>
</context>
<context>
    <name>PictureHelper</name>
    <message>
        <source>Image Too Complex: preparing it took longer than %1 seconds</source>
        <translation>Bild zu aufwendig: die Vorbereitung dauerte länger als %1 Sekunden</translation>
    </message>
    <message>
        <source>Image Too Large: preparing it needs more than %1 MB of memory</source>
        <translation>Bild zu groß: die Vorbereitung braucht mehr als %1 MB Speicher</translation>
    </message>
    <message>
        <source>Unable to read image data: the picture helper&apos;s answer is damaged</source>
        <translation>Bilddaten nicht lesbar: die Antwort des Bildhelfers ist beschädigt</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (de, sv): the picture helper writes its refusals in it</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Unable to read image data: the picture helper %1 cannot be started (%2)</source>
        <extracomment>%1 is the helper program&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Bilddaten nicht lesbar: der Bildhelfer %1 lässt sich nicht starten (%2)</translation>
    </message>
    <message>
        <source>Unable to read image data: decoding it stopped (it takes more than %1 seconds or %2 MB of memory, or the decoder failed on it)</source>
        <translation>Bilddaten nicht lesbar: das Dekodieren brach ab (es braucht mehr als %1 Sekunden oder %2 MB Speicher, oder der Decoder scheiterte daran)</translation>
    </message>
    <message>
        <source>Unable to read image data: the picture helper stopped with status %1</source>
        <translation>Bilddaten nicht lesbar: der Bildhelfer endete mit Status %1</translation>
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
        <translation>Wird vorbereitet...</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Another program is using the port: close it, then connect again.</source>
        <translation>Ein anderes Programm benutzt den Anschluss: Schließen Sie es und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <source>Your user may not use the port: add it to the dialout group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <extracomment>&quot;dialout&quot; is the group&apos;s name and the command is typed as it is: both stay as written</extracomment>
        <translation>Ihr Benutzer darf den Anschluss nicht verwenden: Fügen Sie ihn der Gruppe dialout hinzu (sudo usermod -aG dialout $USER), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Your user may not use the port: ask the computer&apos;s administrator for access.</source>
        <translation>Ihr Benutzer darf den Anschluss nicht verwenden: Bitten Sie den Administrator des Computers um Zugriff.</translation>
    </message>
    <message>
        <source>No USB serial port found</source>
        <translation>Kein serieller USB-Anschluss gefunden</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 takes a day as yyyy-MM-dd, such as 2026-03-31: &apos;%2&apos;</source>
        <extracomment>%1 is the option (--since, --until), %2 what was given.</extracomment>
        <translation>%1 nimmt einen Tag als JJJJ-MM-TT, etwa 2026-03-31: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--since is after --until</source>
        <translation>--since liegt nach --until</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The number of sessions and that of their runs, side by side (&quot;3 sessions, 40 runs&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sessions</source>
        <translation>
            <numerusform>%Ln Session</numerusform>
            <numerusform>%Ln Sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln runs</source>
        <translation>
            <numerusform>%Ln Lauf</numerusform>
            <numerusform>%Ln Läufe</numerusform>
        </translation>
    </message>
    <message>
        <source>a driver&apos;s name is at most %1 characters</source>
        <translation>der Name eines Fahrers hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>A driver&apos;s name is at most %1 characters.</source>
        <translation>Der Name eines Fahrers hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>a driver&apos;s name neither begins nor ends with a space</source>
        <translation>der Name eines Fahrers beginnt und endet nicht mit einem Leerzeichen</translation>
    </message>
    <message>
        <source>A driver&apos;s name neither begins nor ends with a space.</source>
        <translation>Der Name eines Fahrers beginnt und endet nicht mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>a driver&apos;s name holds no control characters</source>
        <translation>der Name eines Fahrers enthält keine Steuerzeichen</translation>
    </message>
    <message>
        <source>A driver&apos;s name holds no control characters.</source>
        <translation>Der Name eines Fahrers enthält keine Steuerzeichen.</translation>
    </message>
    <message>
        <source>a driver&apos;s name keeps to one alphabet: Latin, Greek and Cyrillic letters that look alike are not mixed</source>
        <translation>der Name eines Fahrers bleibt bei einem Alphabet: Gleich aussehende lateinische, griechische und kyrillische Buchstaben werden nicht gemischt</translation>
    </message>
    <message>
        <source>A driver&apos;s name keeps to one alphabet: Latin, Greek and Cyrillic letters that look alike are not mixed.</source>
        <translation>Der Name eines Fahrers bleibt bei einem Alphabet: Gleich aussehende lateinische, griechische und kyrillische Buchstaben werden nicht gemischt.</translation>
    </message>
    <message>
        <source>No session to measure against the goal yet</source>
        <translation>Noch keine Session, die am Ziel gemessen werden kann</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the last %n sessions met the goal</source>
        <extracomment>%1 is how many of them met the goal.</extracomment>
        <translation>
            <numerusform>Ziel in %1 der letzten %n Session erreicht</numerusform>
            <numerusform>Ziel in %1 der letzten %n Sessions erreicht</numerusform>
        </translation>
    </message>
    <message>
        <source>average %1 s, spread %2 s</source>
        <translation>Schnitt %1 s, Streuung %2 s</translation>
    </message>
    <message>
        <source>average %1 s, spread %2 s, at most %3 % red</source>
        <translation>Schnitt %1 s, Streuung %2 s, höchstens %3 % Rot</translation>
    </message>
    <message>
        <source>average %1 s, spread %2 s, at most %3 % red lights</source>
        <translation>Schnitt %1 s, Streuung %2 s, höchstens %3 % Rotlichter</translation>
    </message>
    <message>
        <source>none (it needs two sessions a week apart)</source>
        <translation>keiner (er braucht zwei Sessions im Abstand einer Woche)</translation>
    </message>
    <message>
        <source>the average held steady over %1 sessions</source>
        <translation>Schnitt blieb in %1 Sessions gleich</translation>
    </message>
    <message>
        <source>the average fell %1 s a week over %2 sessions</source>
        <translation>Schnitt sank um %1 s je Woche in %2 Sessions</translation>
    </message>
    <message>
        <source>the average rose %1 s a week over %2 sessions</source>
        <translation>Schnitt stieg um %1 s je Woche in %2 Sessions</translation>
    </message>
    <message>
        <source>Goal: %1</source>
        <extracomment>%1 is the goal&apos;s figures (&quot;average 0.500 s, spread 0.050 s&quot;) or &quot;none&quot;.</extracomment>
        <translation>Ziel: %1</translation>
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
            <numerusform>%1, %2, %n Rotlicht in %3 Läufen</numerusform>
            <numerusform>%1, %2, %n Rotlichter in %3 Läufen</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>, at most %1 % red lights</source>
        <translation>, höchstens %1 % Rotlichter</translation>
    </message>
    <message>
        <source>Best average</source>
        <translation>Bester Schnitt</translation>
    </message>
    <message>
        <source>Fastest reaction</source>
        <translation>Schnellste Reaktion</translation>
    </message>
    <message>
        <source>Lowest spread</source>
        <translation>Geringste Streuung</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>Longest streak meeting the goal</source>
        <translation>Längste Serie mit erreichtem Ziel</translation>
    </message>
    <message>
        <source>%1 (to %2)</source>
        <extracomment>%1 is a number of sessions, %2 the last one&apos;s day.</extracomment>
        <translation>%1 (bis %2)</translation>
    </message>
    <message>
        <source>Goal met</source>
        <translation>Ziel erreicht</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message numerus="yes">
        <source>Reaction times: %n runs, %1 red lights</source>
        <extracomment>%1 is the number of red lights.</extracomment>
        <translation>
            <numerusform>Reaktionszeiten: %n Lauf, Rotlichter: %1</numerusform>
            <numerusform>Reaktionszeiten: %n Läufe, Rotlichter: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A period: %1 and %2 are days.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>all</source>
        <comment>drivers</comment>
        <extracomment>Which drivers: all of them, or the sessions of no driver.</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <source>none</source>
        <comment>driver</comment>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Driver: %1</source>
        <translation>Fahrer: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Zeitraum: %1</translation>
    </message>
    <message>
        <source>Rallycross sessions</source>
        <translation>Rallycross-Sessions</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n red lights</source>
        <extracomment>%1 is the number of runs.</extracomment>
        <translation>
            <numerusform>%1, %n Rotlicht</numerusform>
            <numerusform>%1, %n Rotlichter</numerusform>
        </translation>
    </message>
    <message>
        <source>Driver:</source>
        <translation>Fahrer:</translation>
    </message>
    <message>
        <source>Reaction times (runs in each 0.010 s): %1 | %2</source>
        <extracomment>%1 and %2 are the two drivers, the columns&apos; heads.</extracomment>
        <translation>Reaktionszeiten (Läufe je 0,010 s): %1 | %2</translation>
    </message>
    <message>
        <source>there is no driver named &apos;%1&apos; in the practice history</source>
        <translation>im Trainingsverlauf gibt es keinen Fahrer namens &apos;%1&apos;</translation>
    </message>
    <message>
        <source>none</source>
        <comment>goal</comment>
        <translation>keines</translation>
    </message>
    <message>
        <source>none</source>
        <comment>best</comment>
        <extracomment>No such best (or streak) yet.</extracomment>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>S%1: %2</translation>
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
        <translation>S1: %1</translation>
    </message>
    <message>
        <source>S2: %1</source>
        <translation>S2: %1</translation>
    </message>
    <message>
        <source>RT %1</source>
        <extracomment>Spoken: the reaction time; %1 is the time in seconds</extracomment>
        <translation>Reaktionszeit %1</translation>
    </message>
    <message>
        <source>bump %1</source>
        <extracomment>Spoken: the bump count</extracomment>
        <translation>Bump %1</translation>
    </message>
    <message>
        <source>shift %1 %2</source>
        <extracomment>Spoken: shift %1&apos;s time; %2 is the time in seconds</extracomment>
        <translation>Schaltung %1 %2</translation>
    </message>
    <message>
        <source>Run %1: %2</source>
        <extracomment>Spoken: %1 is the run&apos;s number, %2 its values (&quot;RT 0.512, bump 1, shift 1 1.234&quot;)</extracomment>
        <translation>Lauf %1: %2</translation>
    </message>
    <message>
        <source>%1 shift %2 %3</source>
        <extracomment>Spoken: %1 is a run file&apos;s name, %2 the shift&apos;s number, %3 its time in seconds</extracomment>
        <translation>%1 Schaltung %2 %3</translation>
    </message>
    <message>
        <source>%1 RT %2</source>
        <extracomment>Spoken: %1 is a run file&apos;s name, %2 the reaction time in seconds</extracomment>
        <translation>%1 Reaktionszeit %2</translation>
    </message>
    <message>
        <source>Run %1: %2; %3</source>
        <extracomment>Spoken: %1 is the run&apos;s number, %2 and %3 the values of the two files compared</extracomment>
        <translation>Lauf %1: %2; %3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Reds</source>
        <translation>Rotlichter</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Shift 1 Avg</source>
        <translation>Ø Schaltung 1</translation>
    </message>
    <message>
        <source>Shift 2 Avg</source>
        <translation>Ø Schaltung 2</translation>
    </message>
    <message>
        <source>Shift 3 Avg</source>
        <translation>Ø Schaltung 3</translation>
    </message>
    <message>
        <source>Shift 4 Avg</source>
        <translation>Ø Schaltung 4</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The runs table&apos;s columns: the run&apos;s number, its reaction time, its bump count.</extracomment>
        <translation>Lauf</translation>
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
        <translation>Schaltung %1</translation>
    </message>
    <message>
        <source>File date: %1</source>
        <translation>Dateidatum: %1</translation>
    </message>
    <message>
        <source>Device: not known</source>
        <translation>Gerät: unbekannt</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>Device: %1, firmware %2</source>
        <extracomment>%1 is the device&apos;s serial number, %2 its firmware&apos;s version.</extracomment>
        <translation>Gerät: %1, Firmware %2</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>Device not known (found in the folder)</source>
        <translation>Gerät unbekannt (im Ordner gefunden)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Reaction time, %1</source>
        <translation>Reaktionszeit, %1</translation>
    </message>
    <message>
        <source>Reaction time, %1 (overlay)</source>
        <translation>Reaktionszeit, %1 (Vergleich)</translation>
    </message>
    <message>
        <source>Practice history</source>
        <translation>Trainingsverlauf</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>kein Fahrer</translation>
    </message>
    <message>
        <source>Goal met</source>
        <translation>Ziel erreicht</translation>
    </message>
    <message>
        <source>Driver: %1, compared with %2 (the table: %1&apos;s sessions)</source>
        <extracomment>%1 and %2 are the two drivers; the table below lists the first&apos;s sessions.</extracomment>
        <translation>Fahrer: %1, verglichen mit %2 (die Tabelle: Sessions von %1)</translation>
    </message>
    <message>
        <source>Sessions of no driver</source>
        <translation>Sessions ohne Fahrer</translation>
    </message>
    <message>
        <source>Driver: %1</source>
        <translation>Fahrer: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Zeitraum: %1</translation>
    </message>
    <message>
        <source>Figures and charts of the rallycross sessions</source>
        <translation>Werte und Diagramme der Rallycross-Sessions</translation>
    </message>
    <message>
        <source>Figures and charts of the drag practice sessions</source>
        <translation>Werte und Diagramme der Drag-Trainingssessions</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sessions, printed %1</source>
        <extracomment>%1 is the day and time the report was made.</extracomment>
        <translation>
            <numerusform>%Ln Session, gedruckt am %1</numerusform>
            <numerusform>%Ln Sessions, gedruckt am %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Reaction time</source>
        <translation>Reaktionszeit</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Average, %1</source>
        <translation>Schnitt, %1</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Schnitt der letzten %1</translation>
    </message>
    <message>
        <source>Spread and red lights</source>
        <translation>Streuung und Rotlichter</translation>
    </message>
    <message>
        <source>% of runs</source>
        <translation>% der Läufe</translation>
    </message>
    <message>
        <source>Spread (s), %1</source>
        <translation>Streuung (s), %1</translation>
    </message>
    <message>
        <source>Spread (s)</source>
        <translation>Streuung (s)</translation>
    </message>
    <message>
        <source>Red lights (% of runs, right)</source>
        <translation>Rotlichter (% der Läufe, rechts)</translation>
    </message>
    <message>
        <source>Spread, %1</source>
        <translation>Streuung, %1</translation>
    </message>
    <message>
        <source>Shift averages</source>
        <translation>Mittlere Schaltzeiten</translation>
    </message>
    <message>
        <source>No sessions.</source>
        <translation>Keine Sessions.</translation>
    </message>
    <message>
        <source>Reaction times, runs per 0.01 s: %1 %2 runs, %3 red lights; %4 %5 runs, %6 red lights (hatched)</source>
        <extracomment>%1 and %4 are the two drivers, each followed by their runs and red lights; the second&apos;s bars are hatched.</extracomment>
        <translation>Reaktionszeiten je 0,01 s: %1 %2 Läufe, %3 Rotlichter; %4 %5 Läufe, %6 Rotlichter (schraffiert)</translation>
    </message>
    <message numerus="yes">
        <source>Reaction times, runs per 0.01 s: %n runs, %1 red lights</source>
        <translation>
            <numerusform>Reaktionszeiten, Läufe je 0,01 s: %n Lauf, Rotlichter: %1</numerusform>
            <numerusform>Reaktionszeiten, Läufe je 0,01 s: %n Läufe, Rotlichter: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>over %1</source>
        <extracomment>Under the last bar, which gathers the slower times: %1 is a time (&quot;0.70 s&quot;).</extracomment>
        <translation>über %1</translation>
    </message>
    <message>
        <source>Red lights</source>
        <translation>Rotlichter</translation>
    </message>
    <message numerus="yes">
        <source>The report has %n pages, and a PNG picture holds one: save it as a PDF file</source>
        <translation>
            <numerusform>Der Bericht hat %n Seite, ein PNG-Bild fasst nur eine: als PDF-Datei speichern</numerusform>
            <numerusform>Der Bericht hat %n Seiten, ein PNG-Bild fasst nur eine: als PDF-Datei speichern</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <comment>column</comment>
        <extracomment>A column of the runs&apos; table, as narrow as its times: the time of shift %1.</extracomment>
        <translation>S%1</translation>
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
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>%1 is not a PDF or PNG file: a report is saved as .pdf or .png.</source>
        <translation>%1 ist keine PDF- oder PNG-Datei: Ein Bericht wird als .pdf oder .png gespeichert.</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Bericht sichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>No run file is shown: pick one in the list first.</source>
        <translation>Es wird keine Laufdatei gezeigt: Zuerst eine in der Liste wählen.</translation>
    </message>
    <message>
        <source>The report is saved as %1.</source>
        <translation>Der Bericht ist gespeichert als %1.</translation>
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
    <message>
        <source>unknown argument %1</source>
        <translation>unbekanntes Argument %1</translation>
    </message>
    <message>
        <source>give either --report RUN.txt or --history-report</source>
        <translation>entweder --report RUN.txt oder --history-report angeben</translation>
    </message>
    <message>
        <source>%1 goes with --history-report</source>
        <extracomment>%1 is an option, such as --device.</extracomment>
        <translation>%1 gehört zu --history-report</translation>
    </message>
    <message>
        <source>--compare goes with --driver NAME</source>
        <translation>--compare gehört zu --driver NAME</translation>
    </message>
    <message>
        <source>it takes a driver&apos;s name</source>
        <translation>es braucht den Namen eines Fahrers</translation>
    </message>
    <message>
        <source>name the report&apos;s file with -o FILE.pdf (or .png)</source>
        <translation>die Datei des Berichts mit -o FILE.pdf (oder .png) nennen</translation>
    </message>
    <message>
        <source>%1: a report is saved as a .pdf or .png file</source>
        <translation>%1: Ein Bericht wird als .pdf- oder .png-Datei gespeichert</translation>
    </message>
    <message>
        <source>%1 is the run file itself; name another file with -o</source>
        <translation>%1 ist die Laufdatei selbst; mit -o eine andere Datei nennen</translation>
    </message>
    <message>
        <source>%1 already exists; --force replaces it</source>
        <translation>%1 gibt es schon; --force ersetzt sie</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>there is no practice history to report</source>
        <translation>es gibt keinen Trainingsverlauf für einen Bericht</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first way the program is started; the others follow on lines of their own, lined up under %1.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Reaction Time</source>
        <translation>Reaktionszeit</translation>
    </message>
</context>
<context>
    <name>RunFileTransfer</name>
    <message>
        <source>Rallycross Files NOT Found</source>
        <translation>Rallycross-Dateien NICHT gefunden</translation>
    </message>
    <message>
        <source>Error Deleting Statistics Files</source>
        <translation>Fehler beim Löschen der Laufdateien</translation>
    </message>
    <message>
        <source>Error Deleting Rallycross Files</source>
        <translation>Fehler beim Löschen der Rallycross-Dateien</translation>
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
<context>
    <name>Sessions</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Reds</source>
        <translation>Rotlichter</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>device</comment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>no figures</source>
        <translation>keine Werte</translation>
    </message>
</context>
<context>
    <name>SettingsCaptions</name>
    <message>
        <source>Log On</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Tree Type</source>
        <translation>Ampeltyp</translation>
    </message>
    <message>
        <source>Tree Speed</source>
        <translation>Ampeltakt</translation>
    </message>
    <message>
        <source>Roll Out</source>
        <translation>Rollout</translation>
    </message>
    <message>
        <source>Dial-In</source>
        <translation>Dial-In</translation>
    </message>
    <message>
        <source>Button Motion</source>
        <translation>Tastenauslösung</translation>
    </message>
    <message>
        <source>Delay Box</source>
        <translation>Delay-Box</translation>
    </message>
    <message>
        <source>Bump Value</source>
        <translation>Bump-Wert</translation>
    </message>
    <message>
        <source>Cross Over</source>
        <translation>Cross-Over</translation>
    </message>
    <message>
        <source>Multi-Hit</source>
        <translation>Multi-Hit</translation>
    </message>
    <message>
        <source>Shift Light</source>
        <translation>Schaltlicht</translation>
    </message>
    <message>
        <source>Shift Time 1</source>
        <translation>Schaltzeit 1</translation>
    </message>
    <message>
        <source>Shift Time 2</source>
        <translation>Schaltzeit 2</translation>
    </message>
    <message>
        <source>Shift Time 3</source>
        <translation>Schaltzeit 3</translation>
    </message>
    <message>
        <source>Shift Time 4</source>
        <translation>Schaltzeit 4</translation>
    </message>
    <message>
        <source>Random Dial</source>
        <translation>Zufalls-Dial</translation>
    </message>
    <message>
        <source>Autostart Time</source>
        <translation>Autostartzeit</translation>
    </message>
    <message>
        <source>Random Range</source>
        <translation>Zufallsbereich</translation>
    </message>
    <message>
        <source>Stage to Start</source>
        <translation>Stage bis Start</translation>
    </message>
    <message>
        <source>Distraction Mode</source>
        <translation>Ablenkmodus</translation>
    </message>
    <message>
        <source>Stage On Time</source>
        <translation>Stage-Zeit</translation>
    </message>
    <message>
        <source>User Mode</source>
        <translation>Benutzermodus</translation>
    </message>
    <message>
        <source>Start Delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>Single User RT</source>
        <translation>Einzelfahrer-RT</translation>
    </message>
    <message>
        <source>Auto Reset</source>
        <translation>Auto-Reset</translation>
    </message>
    <message>
        <source>Random Stage</source>
        <translation>Zufalls-Staging</translation>
    </message>
    <message>
        <source>Perfect Tree</source>
        <translation>Perfekte Ampel</translation>
    </message>
    <message>
        <source>Hit Both Lanes</source>
        <translation>Beide Bahnen</translation>
    </message>
    <message>
        <source>Top Bulb Lock</source>
        <translation>Top-Bulb-Sperre</translation>
    </message>
    <message>
        <source>Multi-Hit Time</source>
        <translation>Multi-Hit-Zeit</translation>
    </message>
    <message>
        <source>Win Lights</source>
        <translation>Siegerlicht</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Real Red</source>
        <translation>Echtes Rotlicht</translation>
    </message>
    <message>
        <source>Left Roll</source>
        <translation>Rollout links</translation>
    </message>
    <message>
        <source>Right Roll</source>
        <translation>Rollout rechts</translation>
    </message>
    <message>
        <source>Settle Time</source>
        <translation>Beruhigungszeit</translation>
    </message>
    <message>
        <source>Ready to Race</source>
        <translation>Startbereit</translation>
    </message>
    <message>
        <source>Lights Off</source>
        <translation>Lichter aus</translation>
    </message>
    <message>
        <source>Random Delay</source>
        <translation>Zufallsverzögerung</translation>
    </message>
    <message>
        <source>Single Lane RT</source>
        <translation>Einzelbahn-RT</translation>
    </message>
    <message>
        <source>%1 (left lane)</source>
        <extracomment>%1 is a setting&apos;s caption, as Tree Type</extracomment>
        <translation>%1 (linke Bahn)</translation>
    </message>
    <message>
        <source>%1 (right lane)</source>
        <extracomment>%1 is a setting&apos;s caption, as Tree Type</extracomment>
        <translation>%1 (rechte Bahn)</translation>
    </message>
</context>
<context>
    <name>SettingsDecoders</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Prs/Rls</source>
        <extracomment>short for Press/Release, in a narrow column</extracomment>
        <translation>Drücken/Loslassen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <extracomment>%1 is the bump added to the dial-in, as 0.010</extracomment>
        <translation>%1 hoch</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <extracomment>%1 is the bump taken from the dial-in, as 0.010</extracomment>
        <translation>%1 runter</translation>
    </message>
    <message>
        <source>On Tree</source>
        <translation>Ein, Startampel</translation>
    </message>
    <message>
        <source>Off Tree</source>
        <translation>Aus, Startampel</translation>
    </message>
    <message>
        <source>On Display</source>
        <translation>Ein, Anzeige</translation>
    </message>
    <message>
        <source>Off Display</source>
        <translation>Aus, Anzeige</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Left First</source>
        <translation>Links zuerst</translation>
    </message>
    <message>
        <source>Right First</source>
        <translation>Rechts zuerst</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzel</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Drücken/Loslassen</translation>
    </message>
</context>
<context>
    <name>StatisticsGroup</name>
    <message>
        <source>Run chart</source>
        <translation>Laufdiagramm</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Get Statistcs Files from Vantrelock</source>
        <translation>Laufdateien von der Vantrelock herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Files from Vantrelock</source>
        <translation>Dateien auf der Vantrelock löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source># Runs:</source>
        <translation># Läufe:</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>A figure the run file does not give (short: beside it the chart&apos;s readout)</extracomment>
        <translation>n. v.</translation>
    </message>
    <message>
        <source># Reds:</source>
        <translation># Rot:</translation>
    </message>
    <message>
        <source># Wins:</source>
        <translation># Siege:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Schnitt:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Streuung:</translation>
    </message>
    <message>
        <source>Shift Avg:</source>
        <translation>Schalt-Ø:</translation>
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
        <translation>Anzahl Bumps</translation>
    </message>
    <message>
        <source>S1:</source>
        <translation>S1:</translation>
    </message>
    <message>
        <source>First Shift Time</source>
        <translation>Erste Schaltzeit</translation>
    </message>
    <message>
        <source>S2:</source>
        <translation>S2:</translation>
    </message>
    <message>
        <source>Second Shift Time</source>
        <translation>Zweite Schaltzeit</translation>
    </message>
    <message>
        <source>S3:</source>
        <translation>S3:</translation>
    </message>
    <message>
        <source>Third Shift Time</source>
        <translation>Dritte Schaltzeit</translation>
    </message>
    <message>
        <source>S4:</source>
        <translation>S4:</translation>
    </message>
    <message>
        <source>Fourth Shift Time</source>
        <translation>Vierte Schaltzeit</translation>
    </message>
    <message>
        <source>Shift %1 average %2</source>
        <extracomment>Spoken: %1 is the shift&apos;s number, %2 its average time or N/A</extracomment>
        <translation>Schaltung %1, Mittel %2</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <extracomment>The chart&apos;s series of shift %1&apos;s times, in a small selector: keep it short</extracomment>
        <translation>Schalt. %1</translation>
    </message>
    <message numerus="yes">
        <source>Reaction times, %n runs</source>
        <translation>
            <numerusform>Reaktionszeiten, %n Lauf</numerusform>
            <numerusform>Reaktionszeiten, %n Läufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reaction times of %1, %n runs</source>
        <extracomment>Spoken: %1 is the run file&apos;s name</extracomment>
        <translation>
            <numerusform>Reaktionszeiten von %1, %n Lauf</numerusform>
            <numerusform>Reaktionszeiten von %1, %n Läufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shift %1 times, %n runs</source>
        <translation>
            <numerusform>Zeiten der Schaltung %1, %n Lauf</numerusform>
            <numerusform>Zeiten der Schaltung %1, %n Läufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shift %1 times of %2, %n runs</source>
        <extracomment>Spoken: %1 is the shift&apos;s number, %2 the run file&apos;s name</extracomment>
        <translation>
            <numerusform>Zeiten der Schaltung %1 von %2, %n Lauf</numerusform>
            <numerusform>Zeiten der Schaltung %1 von %2, %n Läufe</numerusform>
        </translation>
    </message>
    <message>
        <source>No run file loaded</source>
        <translation>Keine Laufdatei geladen</translation>
    </message>
    <message>
        <source>Shift average; press for the next shift</source>
        <translation>Mittlere Schaltzeit; drücken für die nächste Schaltung</translation>
    </message>
    <message>
        <source>Run files</source>
        <translation>Laufdateien</translation>
    </message>
    <message>
        <source>Series shown</source>
        <translation>Gezeigte Reihe</translation>
    </message>
    <message>
        <source>Series compared</source>
        <translation>Verglichene Reihe</translation>
    </message>
    <message>
        <source>Run values</source>
        <translation>Werte des Laufs</translation>
    </message>
    <message>
        <source>Delete All Statistics Files from Vantrelock?</source>
        <translation>Alle Laufdateien auf der Vantrelock löschen?</translation>
    </message>
    <message>
        <source>Do You Want to Delete Statistics File: %1?</source>
        <extracomment>%1 is the run file&apos;s name</extracomment>
        <translation>Möchten Sie die Laufdatei %1 löschen?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Vantrelock COM Port</source>
        <translation>COM-Anschluss der Vantrelock</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Connection Port:</source>
        <translation>Anschluss:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Current Practice Settings</source>
        <translation>Aktuelle Trainingseinstellungen</translation>
    </message>
    <message>
        <source>Current Rallycross Settings</source>
        <translation>Aktuelle Rallycross-Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Return arrow</source>
        <translation>Zurückpfeil</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <translation>Linke Bahn</translation>
    </message>
    <message>
        <source>Right Lane</source>
        <translation>Rechte Bahn</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Left lane, %1</source>
        <extracomment>what a screen reader says before a value; %1 is the row&apos;s caption, as Tree Speed</extracomment>
        <translation>Linke Bahn, %1</translation>
    </message>
    <message>
        <source>Right lane, %1</source>
        <extracomment>what a screen reader says before a value; %1 is the row&apos;s caption, as Tree Speed</extracomment>
        <translation>Rechte Bahn, %1</translation>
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
        <translation>Copyright (C) 2026 die Entwickler von Vantrelock Mirelon
Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
</context>
</TS>
