<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>Tests kombinieren</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>Neuer Testname</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder )</source>
        <translation>( gespeichert in „c:\Test\Tests\NewTest“ )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( nicht erlaubte Zeichen:   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>Neuer Testname</translation>
    </message>
    <message>
        <source>Name of the combined test</source>
        <translation>Name des kombinierten Tests</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Fragen gesamt :</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>Fragen gesamt</translation>
    </message>
    <message>
        <source>Remove selected test</source>
        <translation>Ausgewählten Test entfernen</translation>
    </message>
    <message>
        <source>Removes the highlighted test from the list; after a combine, starts another</source>
        <translation>Entfernt den markierten Test aus der Liste; nach dem Kombinieren beginnt er eine neue Zusammenstellung</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Combines the listed tests once a name is typed</source>
        <translation>Kombiniert die aufgeführten Tests, sobald ein Name eingegeben ist</translation>
    </message>
    <message>
        <source>Tests to combine</source>
        <translation>Zu kombinierende Tests</translation>
    </message>
    <message>
        <source>The tests added so far</source>
        <translation>Die bisher hinzugefügten Tests</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Testdateien (*.csv)</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Testdateien</translation>
    </message>
    <message>
        <source>Enter or Space adds the current file</source>
        <translation>Enter oder Leertaste fügt die aktuelle Datei hinzu</translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation>*.csv</translation>
    </message>
</context>
<context>
    <name>ExamSettings</name>
    <message>
        <source>&quot;%1&quot; is no exam setting of this program</source>
        <translation>„%1“ ist keine Prüfungseinstellung dieses Programms</translation>
    </message>
    <message>
        <source>the %1 setting takes one value</source>
        <translation>die Einstellung %1 nimmt genau einen Wert</translation>
    </message>
    <message>
        <source>the %1 setting is given twice</source>
        <translation>die Einstellung %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>the Feedback setting is &quot;%1&quot;, not AtEnd</source>
        <translation>die Einstellung Feedback ist „%1“, nicht AtEnd</translation>
    </message>
    <message>
        <source>a time limit of &quot;%1&quot; minutes is not a whole number from %2 to %3</source>
        <translation>ein Zeitlimit von „%1“ Minuten ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; questions drawn is not a whole number</source>
        <translation>die Zahl gezogener Fragen „%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 questions drawn are fewer than the %2 a test needs</source>
        <translation>%1 gezogene Fragen sind weniger als die %2, die ein Test braucht</translation>
    </message>
    <message>
        <source>%1 questions cannot be drawn from the test&apos;s %2</source>
        <translation>%1 Fragen können nicht aus den %2 Fragen des Tests gezogen werden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 of %2 questions</source>
        <translation>%1 von %2 Fragen</translation>
    </message>
    <message>
        <source>marks at the end</source>
        <translation>Bewertung erst am Ende</translation>
    </message>
    <message>
        <source>Exam: %1</source>
        <translation>Prüfung: %1</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>The desktop could not open the help page; it is shown in Quorvin Help.</source>
        <translation>Die Arbeitsumgebung konnte die Hilfeseite nicht öffnen; sie wird in der Quorvin-Hilfe angezeigt.</translation>
    </message>
    <message>
        <source>Could not open the help page.</source>
        <translation>Die Hilfeseite konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>LoadTest</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Left out of %1: %2; and %3 more.</source>
        <translation>Aus %1 ausgelassen: %2; und %3 weitere.</translation>
    </message>
    <message>
        <source>Left out of %1: %2.</source>
        <translation>Aus %1 ausgelassen: %2.</translation>
    </message>
    <message>
        <source>No test file is picked.</source>
        <translation>Es ist keine Testdatei gewählt.</translation>
    </message>
    <message>
        <source>Could not open the test file %1 (%2).</source>
        <translation>Die Testdatei %1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>The file %1 (%2) is no longer a test.</source>
        <translation>Die Datei %1 (%2) ist kein Test mehr.</translation>
    </message>
    <message>
        <source>The file %1 (%2) is not a complete test.</source>
        <translation>Die Datei %1 (%2) ist kein vollständiger Test.</translation>
    </message>
    <message>
        <source>The test %1 (%2) has %3 question; a test needs at least 6 to be taken. It was not loaded.</source>
        <translation>Der Test %1 (%2) hat %3 Frage; ein Test braucht mindestens 6, damit er gemacht werden kann. Er wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The test %1 (%2) has %3 questions; a test needs at least 6 to be taken. It was not loaded.</source>
        <translation>Der Test %1 (%2) hat %3 Fragen; ein Test braucht mindestens 6, damit er gemacht werden kann. Er wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The draw of %1 questions is left out: only the first %2 of the file&apos;s %3 questions are taken.</source>
        <translation>Die Ziehung von %1 Fragen entfällt: Nur die ersten %2 der %3 Fragen der Datei werden übernommen.</translation>
    </message>
    <message>
        <source>Only the first %1 of the file&apos;s %2 questions are taken.</source>
        <translation>Nur die ersten %1 der %2 Fragen der Datei werden übernommen.</translation>
    </message>
</context>
<context>
    <name>LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>Testdatei laden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>WICHTIG</translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation>Ein laufender Test geht verloren.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>The arrow keys choose another drive</source>
        <translation>Die Pfeiltasten wählen ein anderes Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Enter opens the current folder</source>
        <translation>Enter öffnet den aktuellen Ordner</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Testdateien (*.csv)</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Testdateien</translation>
    </message>
    <message>
        <source>Enter or Space picks the current test</source>
        <translation>Enter oder Leertaste wählt den aktuellen Test</translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation>*.csv</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Test</source>
        <translation>Test exportieren</translation>
    </message>
    <message>
        <source>%1 cannot be exported: %2</source>
        <translation>%1 kann nicht exportiert werden: %2</translation>
    </message>
    <message>
        <source>Export Test As</source>
        <translation>Test exportieren als</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>Exported %1 as %2 to %3</source>
        <translation>%1 als %2 nach %3 exportiert</translation>
    </message>
    <message>
        <source>; left out, as no wrong choice was found for them: question %1</source>
        <translation>; ausgelassen, da keine falsche Antwort dafür gefunden wurde: Frage %1</translation>
    </message>
    <message>
        <source>Print Test</source>
        <translation>Test drucken</translation>
    </message>
    <message>
        <source>%1 cannot be printed: %2</source>
        <translation>%1 kann nicht gedruckt werden: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <source>Edit question %1</source>
        <translation>Frage %1 bearbeiten</translation>
    </message>
    <message>
        <source>Add question %1</source>
        <translation>Frage %1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete question %1</source>
        <translation>Frage %1 löschen</translation>
    </message>
    <message>
        <source>Move question %1</source>
        <translation>Frage %1 verschieben</translation>
    </message>
    <message>
        <source>Change the test name</source>
        <translation>Testnamen ändern</translation>
    </message>
    <message>
        <source>Offer only the answers of question %1</source>
        <translation>Nur die Antworten von Frage %1 anbieten</translation>
    </message>
    <message>
        <source>Offer other answers in question %1</source>
        <translation>Andere Antworten in Frage %1 anbieten</translation>
    </message>
    <message>
        <source>Change the exam settings</source>
        <translation>Prüfungseinstellungen ändern</translation>
    </message>
    <message>
        <source>Checked: the question offers only its answer and its wrong answers, as a true/false question does.</source>
        <translation>Angekreuzt: Die Frage bietet nur ihre Antwort und ihre falschen Antworten an, wie eine Richtig/Falsch-Frage.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Stationary part</source>
        <translation>Fester Teil</translation>
    </message>
    <message>
        <source>Fluid part</source>
        <translation>Variabler Teil</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Wrong %1</source>
        <translation>Falsch %1</translation>
    </message>
</context>
<context>
    <name>QuorvinWindow</name>
    <message>
        <source>Quorvin</source>
        <translation>Quorvin</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>The clock, refreshed once a minute</source>
        <translation>Die Uhr, einmal pro Minute aktualisiert</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Fragen:</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Correct answers and questions answered so far</source>
        <translation>Richtige Antworten und bisher beantwortete Fragen</translation>
    </message>
    <message>
        <source>Question order</source>
        <translation>Reihenfolge der Fragen</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Geordnet</translation>
    </message>
    <message>
        <source>Asks the questions in the order of the test file</source>
        <translation>Stellt die Fragen in der Reihenfolge der Testdatei</translation>
    </message>
    <message>
        <source>Option2</source>
        <translation>Option2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Asks the questions in a random order</source>
        <translation>Stellt die Fragen in zufälliger Reihenfolge</translation>
    </message>
    <message>
        <source>Option3</source>
        <translation>Option3</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Student name</source>
        <translation>Name (Schüler/in)</translation>
    </message>
    <message>
        <source>Type your name here, then choose Take Test in the File menu</source>
        <translation>Geben Sie hier Ihren Namen ein und wählen Sie dann im Menü Datei „Test machen“</translation>
    </message>
    <message>
        <source>Score in percent</source>
        <translation>Ergebnis in Prozent</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Minutes and seconds left of the exam</source>
        <translation>Verbleibende Minuten und Sekunden der Prüfung</translation>
    </message>
    <message>
        <source>Time left of the exam</source>
        <translation>Restzeit der Prüfung</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Testname</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Hinweis - mindestens 6, höchstens 300 Fragen (kann abweichen).</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ges.</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Beantwortete Fragen</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Schritt 1.  Namen eingeben.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>Schritt 2.  Test laden.  (Datei--&gt;Test machen--&gt;Laufwerk, Ordner, Test)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>Schritt 3.  „Geordnet“ oder „Zufällig“ wählen.</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Fragennummer</translation>
    </message>
    <message>
        <source>Question lead-in</source>
        <translation>Einleitung der Frage</translation>
    </message>
    <message>
        <source>The fixed part of the question</source>
        <translation>Der feste Teil der Frage</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>The varying part of the question</source>
        <translation>Der variable Teil der Frage</translation>
    </message>
    <message>
        <source>Larger lead-in text</source>
        <translation>Einleitung größer</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Smaller lead-in text</source>
        <translation>Einleitung kleiner</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Larger question text</source>
        <translation>Fragetext größer</translation>
    </message>
    <message>
        <source>Smaller question text</source>
        <translation>Fragetext kleiner</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Antwortoptionen</translation>
    </message>
    <message>
        <source>Larger choice text</source>
        <translation>Optionstext größer</translation>
    </message>
    <message>
        <source>Align choices left</source>
        <translation>Optionen links ausrichten</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Centre choices</source>
        <translation>Optionen zentrieren</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Align choices right</source>
        <translation>Optionen rechts ausrichten</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Hides the buttons that change the size and alignment of the text</source>
        <translation>Blendet die Knöpfe aus, die Größe und Ausrichtung des Textes ändern</translation>
    </message>
    <message>
        <source>Check to hide form controls.</source>
        <translation>Bedienknöpfe ausblenden.</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>Option 1</translation>
    </message>
    <message>
        <source>Key 1 picks this choice</source>
        <translation>Taste 1 wählt diese Option</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>Option 2</translation>
    </message>
    <message>
        <source>Key 2 picks this choice</source>
        <translation>Taste 2 wählt diese Option</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>Option 3</translation>
    </message>
    <message>
        <source>Key 3 picks this choice</source>
        <translation>Taste 3 wählt diese Option</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>Option 4</translation>
    </message>
    <message>
        <source>Key 4 picks this choice</source>
        <translation>Taste 4 wählt diese Option</translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation>Text von Option 1</translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation>Text von Option 2</translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation>Text von Option 3</translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation>Text von Option 4</translation>
    </message>
    <message>
        <source>Smaller choice text</source>
        <translation>Optionstext kleiner</translation>
    </message>
    <message>
        <source>Draw choices</source>
        <translation>Optionen neu ziehen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>Start oder nächste Frage</translation>
    </message>
    <message>
        <source>Shows the next question; Enter presses it</source>
        <translation>Zeigt die nächste Frage; Enter drückt den Knopf</translation>
    </message>
    <message>
        <source>Confirm choice</source>
        <translation>Auswahl bestätigen</translation>
    </message>
    <message>
        <source>Scores the picked choice; Enter presses it</source>
        <translation>Bewertet die gewählte Option; Enter drückt den Knopf</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Vorige Frage</translation>
    </message>
    <message>
        <source>Review: the question before; the Left key does the same</source>
        <translation>Durchsicht: die Frage davor; die Pfeiltaste nach links tut dasselbe</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Next question in review</source>
        <translation>Nächste Frage in der Durchsicht</translation>
    </message>
    <message>
        <source>Review: the question after; the Right key does the same</source>
        <translation>Durchsicht: die Frage danach; die Pfeiltaste nach rechts tut dasselbe</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Decrease time delay</source>
        <translation>Wartezeit verkürzen</translation>
    </message>
    <message>
        <source>Decrease Time Delay</source>
        <translation>Wartezeit verkürzen</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>Wartezeit in Sekunden</translation>
    </message>
    <message>
        <source>Seconds before the next question comes by itself</source>
        <translation>Sekunden, bis die nächste Frage von selbst kommt</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Increase time delay</source>
        <translation>Wartezeit verlängern</translation>
    </message>
    <message>
        <source>Increase Time Delay</source>
        <translation>Wartezeit verlängern</translation>
    </message>
    <message>
        <source>Loaded test file</source>
        <translation>Geladene Testdatei</translation>
    </message>
    <message>
        <source>Test folder</source>
        <translation>Testordner</translation>
    </message>
    <message>
        <source>Spare folder list</source>
        <translation>Reserve-Ordnerliste</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Tests Location =</source>
        <translation>Testordner =</translation>
    </message>
    <message>
        <source>Results Location =</source>
        <translation>Ergebnisordner =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>Test &amp;machen</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>Test &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Edit Test…</source>
        <translation>Test &amp;bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Tests &amp;kombinieren</translation>
    </message>
    <message>
        <source>&amp;Import Questions…</source>
        <translation>Fragen &amp;importieren…</translation>
    </message>
    <message>
        <source>Exp&amp;ort Test…</source>
        <translation>Test e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Print Test…</source>
        <translation>Test &amp;drucken…</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>Test &amp;speichern</translation>
    </message>
    <message>
        <source>Res&amp;ume Test</source>
        <translation>Test &amp;fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Results…</source>
        <translation>E&amp;rgebnisse…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>WÄHLEN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
</context>
<context>
    <name>TestContent</name>
    <message>
        <source>the line is too long to be read</source>
        <translation>die Zeile ist zu lang, um gelesen zu werden</translation>
    </message>
    <message>
        <source>the line cannot be read to its end</source>
        <translation>die Zeile lässt sich nicht bis zu ihrem Ende lesen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no question of this test</source>
        <translation>„%1“ ist keine Frage dieses Tests</translation>
    </message>
    <message>
        <source>a closed-choices line names one question only</source>
        <translation>eine Zeile für geschlossene Optionen nennt nur eine einzige Frage</translation>
    </message>
    <message>
        <source>wrong answers after the first %1 of question %2</source>
        <translation>falsche Antworten nach den ersten %1 von Frage %2</translation>
    </message>
    <message>
        <source>no wrong answer for question %1</source>
        <translation>keine falsche Antwort für Frage %1</translation>
    </message>
    <message>
        <source>an empty wrong answer of question %1</source>
        <translation>eine leere falsche Antwort von Frage %1</translation>
    </message>
    <message>
        <source>wrong answer &quot;%1&quot; is the answer of question %2</source>
        <translation>die falsche Antwort „%1“ ist die Antwort von Frage %2</translation>
    </message>
    <message>
        <source>wrong answer &quot;%1&quot; is given twice for question %2</source>
        <translation>die falsche Antwort „%1“ steht bei Frage %2 doppelt</translation>
    </message>
    <message>
        <source>question %1 has no wrong answer to offer</source>
        <translation>Frage %1 hat keine falsche Antwort anzubieten</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>die Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file ends inside its first record</source>
        <translation>die Datei endet mitten in ihrem ersten Eintrag</translation>
    </message>
    <message>
        <source>the file ends before its end line</source>
        <translation>die Datei endet vor ihrer Schlusszeile</translation>
    </message>
    <message>
        <source>the record that begins there cannot be read to its end</source>
        <translation>der Eintrag, der dort beginnt, lässt sich nicht bis zu seinem Ende lesen</translation>
    </message>
    <message>
        <source>the test stops before its end line (line %1: %2)</source>
        <translation>der Test endet vor seiner Schlusszeile (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>not a test file</source>
        <translation>keine Testdatei</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>TestCreatorWindow</name>
    <message>
        <source>Test Creator for Quorvin</source>
        <translation>Testerstellung für Quorvin</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>Info - </translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Mindestens 6, höchstens 300 Fragen (kann abweichen).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>Anführungszeichen (&quot;) werden durch (&apos;) ersetzt.</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder  )</source>
        <translation>( gespeichert in „c:\Test\Tests\NewTest“  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>Testname - nicht erlaubte Zeichen:   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Testname</translation>
    </message>
    <message>
        <source>Name of the new test; Enter moves to the question</source>
        <translation>Name des neuen Tests; Enter springt zur Frage</translation>
    </message>
    <message>
        <source>b.)  Stationary Part of Question</source>
        <translation>b.)  Fester Teil der Frage</translation>
    </message>
    <message>
        <source>c.)  Fluid Part of Question</source>
        <translation>c.)  Variabler Teil der Frage</translation>
    </message>
    <message>
        <source>a.)</source>
        <translation>a.)</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(Hauptstadt von : )</translation>
    </message>
    <message>
        <source>Re-use the stationary part</source>
        <translation>Festen Teil beibehalten</translation>
    </message>
    <message>
        <source>When ticked, the stationary part stays for the next question</source>
        <translation>Angekreuzt bleibt der feste Teil für die nächste Frage stehen</translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation>(Alabama)</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Fragennummer</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>Fester Teil der Frage</translation>
    </message>
    <message>
        <source>The fixed lead-in, such as The Capital of</source>
        <translation>Die feste Einleitung, etwa Die Hauptstadt von</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>Variabler Teil der Frage</translation>
    </message>
    <message>
        <source>The varying part, such as Alabama</source>
        <translation>Der variable Teil, etwa Alabama</translation>
    </message>
    <message>
        <source>d.)  Answer</source>
        <translation>d.)  Antwort</translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation>(Montgomery)</translation>
    </message>
    <message>
        <source>Answer to the question</source>
        <translation>Antwort auf die Frage</translation>
    </message>
    <message>
        <source>Enter stores the question</source>
        <translation>Enter speichert die Frage</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>Stored question numbers</source>
        <translation>Gespeicherte Fragennummern</translation>
    </message>
    <message>
        <source>Stored stationary parts</source>
        <translation>Gespeicherte feste Teile</translation>
    </message>
    <message>
        <source>Stored fluid parts</source>
        <translation>Gespeicherte variable Teile</translation>
    </message>
    <message>
        <source>Stored answers</source>
        <translation>Gespeicherte Antworten</translation>
    </message>
    <message>
        <source>Store question</source>
        <translation>Frage speichern</translation>
    </message>
    <message>
        <source>Stores the question and starts the next one</source>
        <translation>Speichert die Frage und beginnt die nächste</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Write test</source>
        <translation>Test schreiben</translation>
    </message>
    <message>
        <source>Writes the stored questions as a new test and closes the window</source>
        <translation>Schreibt die gespeicherten Fragen als neuen Test und schließt das Fenster</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Tests &amp;kombinieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>TestEditorWindow</name>
    <message>
        <source>Edit Test</source>
        <translation>Test bearbeiten</translation>
    </message>
    <message>
        <source>Test &amp;name:</source>
        <translation>Test&amp;name:</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Testname</translation>
    </message>
    <message>
        <source>The name in the test&apos;s header; a changed name is saved without the characters \ / : * ? &quot; &lt; &gt; | and blanks</source>
        <translation>Der Name im Kopf des Tests; ein geänderter Name wird ohne die Zeichen \ / : * ? &quot; &lt; &gt; | und Leerzeichen gespeichert</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>How the test is given as an exam; nothing set, it is taken as any other test</source>
        <translation>Wie der Test als Prüfung gegeben wird; ist nichts eingestellt, wird er wie jeder andere Test gemacht</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Zeitlimit:</translation>
    </message>
    <message>
        <source>Exam time limit in minutes</source>
        <translation>Zeitlimit der Prüfung in Minuten</translation>
    </message>
    <message>
        <source>Whole minutes from 1 to 600; None (0) for no time limit</source>
        <translation>Ganze Minuten von 1 bis 600; Ohne (0) für kein Zeitlimit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>&amp;Questions drawn:</source>
        <translation>Gezogene &amp;Fragen:</translation>
    </message>
    <message>
        <source>Exam questions drawn</source>
        <translation>Gezogene Prüfungsfragen</translation>
    </message>
    <message>
        <source>How many of the test&apos;s questions are drawn for each run, at least 6; All (0) asks every question</source>
        <translation>Wie viele Fragen des Tests für jeden Durchgang gezogen werden, mindestens 6; Alle (0) stellt jede Frage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>&amp;Marks at the end</source>
        <translation>Bewertung erst am &amp;Ende</translation>
    </message>
    <message>
        <source>Exam marks at the end</source>
        <translation>Prüfungsbewertung erst am Ende</translation>
    </message>
    <message>
        <source>Checked: no mark, score or right answer is shown until the run ends</source>
        <translation>Angekreuzt: Bis zum Ende des Durchgangs werden keine Bewertung, kein Ergebnis und keine richtige Antwort gezeigt</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>Frage &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Frage hinzufügen</translation>
    </message>
    <message>
        <source>Adds an empty question after the current one (Insert)</source>
        <translation>Fügt nach der aktuellen Frage eine leere Frage ein (Einfg)</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>Frage &amp;löschen</translation>
    </message>
    <message>
        <source>Delete question</source>
        <translation>Frage löschen</translation>
    </message>
    <message>
        <source>Deletes the current question (Ctrl+Delete)</source>
        <translation>Löscht die aktuelle Frage (Strg+Entf)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Frage nach oben schieben</translation>
    </message>
    <message>
        <source>Moves the current question up by one (Alt+Up)</source>
        <translation>Schiebt die aktuelle Frage um eins nach oben (Alt+Hoch)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Frage nach unten schieben</translation>
    </message>
    <message>
        <source>Moves the current question down by one (Alt+Down)</source>
        <translation>Schiebt die aktuelle Frage um eins nach unten (Alt+Runter)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save test</source>
        <translation>Test speichern</translation>
    </message>
    <message>
        <source>Saves the test over the file it was read from (Ctrl+S)</source>
        <translation>Speichert den Test über die Datei, aus der er gelesen wurde (Strg+S)</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Enter finds the next cell holding this text; Escape closes the find bar</source>
        <translation>Enter findet die nächste Zelle mit diesem Text; Esc schließt die Suchleiste</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Finds the next cell holding the text (F3)</source>
        <translation>Findet die nächste Zelle mit dem Text (F3)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>One row per question: number, stationary part, fluid part, answer and the given wrong answers. Enter or F2 edits a cell.</source>
        <translation>Eine Zeile pro Frage: Nummer, fester Teil, variabler Teil, Antwort und die angegebenen falschen Antworten. Enter oder F2 bearbeitet eine Zelle.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>Su&amp;chen…</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Weiter&amp;suchen</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
</context>
<context>
    <name>TestProblems</name>
    <message>
        <source>Question %1 has no answer.</source>
        <translation>Frage %1 hat keine Antwort.</translation>
    </message>
    <message>
        <source>Question %1 is the same as question %2.</source>
        <translation>Frage %1 ist dieselbe wie Frage %2.</translation>
    </message>
    <message>
        <source>A wrong answer of question %1 is its answer.</source>
        <translation>Eine falsche Antwort von Frage %1 ist ihre richtige Antwort.</translation>
    </message>
    <message>
        <source>A wrong answer of question %1 stands twice.</source>
        <translation>Eine falsche Antwort von Frage %1 steht doppelt da.</translation>
    </message>
    <message>
        <source>The test name holds a double quote; it is saved as a single quote.</source>
        <translation>Der Testname enthält ein doppeltes Anführungszeichen; es wird als einfaches gespeichert.</translation>
    </message>
    <message>
        <source>Question %1 holds a double quote; it is saved as a single quote.</source>
        <translation>Frage %1 enthält ein doppeltes Anführungszeichen; es wird als einfaches gespeichert.</translation>
    </message>
    <message>
        <source>A test needs at least %1 questions to be taken.</source>
        <translation>Ein Test braucht mindestens %1 Fragen, damit er gemacht werden kann.</translation>
    </message>
    <message>
        <source>Question %1 is to offer only its answer and wrong answers, but it has no wrong answer; it is saved with open choices.</source>
        <translation>Frage %1 soll nur ihre Antwort und ihre falschen Antworten anbieten, hat aber keine falsche Antwort; sie wird mit offenen Optionen gespeichert.</translation>
    </message>
    <message>
        <source>The exam draws %1 questions; it can draw from %2 up to the test&apos;s questions. It is saved without the draw.</source>
        <translation>Die Prüfung zieht %1 Fragen; ziehen kann sie von %2 bis zur Fragenzahl des Tests. Sie wird ohne Ziehung gespeichert.</translation>
    </message>
</context>
<context>
    <name>quorvin::Program</name>
    <message>
        <source>New test saved: %1</source>
        <translation>Neuer Test gespeichert: %1</translation>
    </message>
    <message>
        <source>Resumed the interrupted test: question %1 of %2.</source>
        <translation>Unterbrochener Test fortgesetzt: Frage %1 von %2.</translation>
    </message>
    <message>
        <source>%1 lies on no drive of the program.</source>
        <translation>%1 liegt auf keinem Laufwerk des Programms.</translation>
    </message>
</context>
<context>
    <name>quorvin::app::AboutWindow</name>
    <message>
        <source>About Quorvin</source>
        <translation>Über Quorvin</translation>
    </message>
    <message>
        <source>Quorvin</source>
        <translation>Quorvin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Practise with multiple-choice tests: take them, make them and combine them.</source>
        <translation>Üben mit Multiple-Choice-Tests: Tests machen, erstellen und kombinieren.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Running on Qt %1.</source>
        <translation>Läuft mit Qt %1.</translation>
    </message>
    <message>
        <source>Tests and results are kept in c:\Test, which is this folder:</source>
        <translation>Tests und Ergebnisse liegen in c:\Test, also in diesem Ordner:</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Öffnet die Hilfeseite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>„Über“ schließen</translation>
    </message>
    <message>
        <source>Closes this window; Enter and Escape do the same</source>
        <translation>Schließt dieses Fenster; Enter und Esc tun dasselbe</translation>
    </message>
</context>
<context>
    <name>quorvin::app::CommandLine</name>
    <message>
        <source>--analyse needs a test&apos;s name and a file to write (and may take --all-attempts, --folder DIR)</source>
        <translation>--analyse braucht den Namen eines Tests und eine zu schreibende Datei (und nimmt wahlweise --all-attempts, --folder DIR)</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1: Diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>%1: not read as records: %2</source>
        <translation>%1: nicht als Datensätze gelesen: %2</translation>
    </message>
    <message>
        <source>no finished record of the test %1 was found</source>
        <translation>kein beendeter Datensatz des Tests %1 gefunden</translation>
    </message>
    <message>
        <source>--screenshot needs a file name (and may take a window name)</source>
        <translation>--screenshot braucht einen Dateinamen (und nimmt wahlweise einen Fensternamen)</translation>
    </message>
    <message>
        <source>--edit needs one test file</source>
        <translation>--edit braucht genau eine Testdatei</translation>
    </message>
    <message>
        <source>unknown argument: %1</source>
        <translation>unbekanntes Argument: %1</translation>
    </message>
    <message>
        <source>--export needs a format, a test and a file to write</source>
        <translation>--export braucht ein Format, einen Test und eine zu schreibende Datei</translation>
    </message>
    <message>
        <source>unknown export format: %1 (known: %2)</source>
        <translation>unbekanntes Exportformat: %1 (bekannt: %2)</translation>
    </message>
    <message>
        <source>--print needs a test and a PDF file (and may take --versions N, --seed S, --no-key)</source>
        <translation>--print braucht einen Test und eine PDF-Datei (und nimmt wahlweise --versions N, --seed S, --no-key)</translation>
    </message>
    <message>
        <source>--versions takes a number from 1 to %1</source>
        <translation>--versions nimmt eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number</source>
        <translation>--seed nimmt eine ganze Zahl</translation>
    </message>
    <message>
        <source>quorvin: %1: no drive holds this file</source>
        <translation>quorvin: %1: Kein Laufwerk enthält diese Datei</translation>
    </message>
    <message>
        <source>quorvin: %1: no question to import</source>
        <translation>quorvin: %1: keine Frage zu importieren</translation>
    </message>
    <message>
        <source>quorvin: the test&apos;s name is empty once cleaned</source>
        <translation>quorvin: Der Name des Tests ist nach dem Bereinigen leer</translation>
    </message>
    <message>
        <source>quorvin: could not make %1</source>
        <translation>quorvin: %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>quorvin: %1 not written: %2</source>
        <translation>quorvin: %1 nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>quorvin: note: a test needs at least %1 questions to be taken</source>
        <translation>quorvin: Hinweis: Ein Test braucht mindestens %1 Fragen, damit er gemacht werden kann</translation>
    </message>
    <message>
        <source>quorvin: question %1 left out: no wrong choice for it</source>
        <translation>quorvin: Frage %1 ausgelassen: keine falsche Antwort dafür</translation>
    </message>
    <message>
        <source>Usage: quorvin [--edit FILE | --screenshot FILE [WINDOW] | --import FILE [--name NAME] [--columns ROLES] [--header yes|no|auto] | --export FORMAT TEST OUT | --print TEST OUT.pdf [--versions N] [--seed S] [--no-key] | --analyse NAME OUT.csv [--all-attempts] [--folder DIR]... | --version | --help]

Quorvin: practise with multiple-choice tests, make tests and combine them.

  --edit FILE                 start with the test editor open on the test FILE
  --screenshot FILE [WINDOW]  save a picture of a window in its opening state as a PNG
                              file and exit (WINDOW: %1;
                              Quorvin, the main window, when left out)
  --import FILE [--name NAME]
                              make a test in c:\Test\Tests\NewTest of the questions
                              of a GIFT, Aiken, Moodle XML, kvtml or delimited text
                              file (a number is added to a name that is taken);
                              print what is left out, then the test written;
                              for delimited text, after it:
                              --columns ROLES  what each column holds, e.g.
                              question,choice,choice,choice,key (roles: question,
                              stationary, answer, wrong, choice, key, ignore)
                              --header yes|no|auto  whether row 1 names the columns
  --export FORMAT TEST OUT    write a test for another program; FORMAT: gift, aiken,
                              moodlexml or tsv
  --print TEST OUT.pdf        write a test paper as a PDF file; after it:
                              --versions N  N versions, 1 to 26 (default 1)
                              --seed S      the same seed gives the same paper
                              --no-key      leave the answer keys out
  --analyse NAME OUT.csv      write the item analysis of the test NAME (as its
                              records name it) from the records under c:\Test and
                              the results window&apos;s added folders; after it:
                              --all-attempts  count every attempt, not only
                              each student&apos;s first
                              --folder DIR    read DIR&apos;s records too (this run only)
                              exits 1 when no finished record of the test is found
  --version                   print the version and exit
  --help                      print this help and exit

Environment:
  QUORVIN_DRIVE_C   the folder that stands for drive c: (default: your home folder);
                    tests live in its Test\Tests folder
</source>
        <translation>Aufruf: quorvin [--edit FILE | --screenshot FILE [WINDOW] | --import FILE [--name NAME] [--columns ROLES] [--header yes|no|auto] | --export FORMAT TEST OUT | --print TEST OUT.pdf [--versions N] [--seed S] [--no-key] | --analyse NAME OUT.csv [--all-attempts] [--folder DIR]... | --version | --help]

Quorvin: mit Multiple-Choice-Tests üben, Tests erstellen und kombinieren.

  --edit FILE                 mit dem Testeditor starten, geöffnet mit dem Test FILE
  --screenshot FILE [WINDOW]  ein Bild eines Fensters im Anfangszustand als PNG-Datei
                              speichern und beenden (WINDOW: %1;
                              ohne Angabe Quorvin, das Hauptfenster)
  --import FILE [--name NAME]
                              einen Test in c:\Test\Tests\NewTest aus den Fragen
                              einer Datei in GIFT, Aiken, Moodle XML, kvtml oder Text
                              mit Trennzeichen machen (ein vergebener Name bekommt
                              eine Nummer); ausgeben, was ausgelassen wird, dann den
                              geschriebenen Test; bei Text mit Trennzeichen danach:
                              --columns ROLES  was jede Spalte enthält, z. B.
                              question,choice,choice,choice,key (Rollen: question,
                              stationary, answer, wrong, choice, key, ignore)
                              --header yes|no|auto  ob Zeile 1 die Spalten benennt
  --export FORMAT TEST OUT    einen Test für ein anderes Programm schreiben; FORMAT:
                              gift, aiken, moodlexml oder tsv
  --print TEST OUT.pdf        einen Testbogen als PDF-Datei schreiben; danach:
                              --versions N  N Versionen, 1 bis 26 (Standard 1)
                              --seed S      derselbe Startwert ergibt denselben Bogen
                              --no-key      die Lösungsschlüssel weglassen
  --analyse NAME OUT.csv      die Itemanalyse des Tests NAME (wie seine Datensätze
                              ihn nennen) aus den Datensätzen unter c:\Test und den
                              hinzugefügten Ordnern des Ergebnisfensters schreiben; danach:
                              --all-attempts  jeden Versuch zählen, nicht nur den
                              ersten pro Schüler/in
                              --folder DIR    auch Datensätze in DIR lesen (nur diesmal)
                              endet mit 1, wenn kein beendeter Datensatz gefunden wird
  --version                   die Version ausgeben und beenden
  --help                      diese Hilfe ausgeben und beenden

Umgebung:
  QUORVIN_DRIVE_C   der Ordner, der für Laufwerk c: steht (Standard: Ihr
                    Benutzerordner); Tests liegen in seinem Ordner Test\Tests
</translation>
    </message>
    <message>
        <source>
Help page: %1
</source>
        <translation>
Hilfeseite: %1
</translation>
    </message>
    <message>
        <source>Try &apos;quorvin --help&apos;.</source>
        <translation>Versuchen Sie „quorvin --help“.</translation>
    </message>
    <message>
        <source>Saved a picture of %1 in %2</source>
        <translation>Bild von %1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>no window named %1 (known: %2)</source>
        <translation>kein Fenster namens %1 (bekannt: %2)</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>--import needs a file (and may take --name NAME, --columns ROLE,... and --header yes|no|auto)</source>
        <translation>--import braucht eine Datei (und nimmt wahlweise --name NAME, --columns ROLE,... und --header yes|no|auto)</translation>
    </message>
    <message>
        <source>--columns takes roles separated by commas: %1</source>
        <translation>--columns nimmt durch Kommas getrennte Rollen: %1</translation>
    </message>
    <message>
        <source>--header takes yes, no or auto</source>
        <translation>--header nimmt yes, no oder auto</translation>
    </message>
</context>
<context>
    <name>quorvin::app::MainWindowKeys</name>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>quorvin::app::QuorvinWindow</name>
    <message>
        <source>Confirm %1</source>
        <translation>Auswahl bestätigen: %1</translation>
    </message>
    <message>
        <source>The exam is not finished. Leave it now?</source>
        <translation>Die Prüfung ist noch nicht beendet. Jetzt verlassen?</translation>
    </message>
    <message>
        <source>Could not create the folder %1 (%2).</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>Could not write the sample tests (%1).</source>
        <translation>Die Beispieltests konnten nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>Quorvin</source>
        <translation>Quorvin</translation>
    </message>
    <message>
        <source>Time is up: your answers were saved.</source>
        <translation>Die Zeit ist um: Ihre Antworten wurden gespeichert.</translation>
    </message>
    <message>
        <source>The exam is not finished. Take another test?</source>
        <translation>Die Prüfung ist noch nicht beendet. Einen anderen Test machen?</translation>
    </message>
    <message>
        <source>Resumed %1: question %2 of %3.</source>
        <translation>%1 fortgesetzt: Frage %2 von %3.</translation>
    </message>
</context>
<context>
    <name>quorvin::authoring::TestCreatorWindow</name>
    <message>
        <source>%1 of 6 questions stored: a test needs at least 6 to be taken.</source>
        <translation>%1 von 6 Fragen gespeichert: Ein Test braucht mindestens 6, damit er gemacht werden kann.</translation>
    </message>
    <message>
        <source>The test was not saved: %1 (%2) could not be written: %3.</source>
        <translation>Der Test wurde nicht gespeichert: %1 (%2) konnte nicht geschrieben werden: %3.</translation>
    </message>
</context>
<context>
    <name>quorvin::combining::CombineTestsWindow</name>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not a test</source>
        <translation>%1 ist kein Test</translation>
    </message>
    <message>
        <source>%1 ends before its end record</source>
        <translation>%1 endet vor seiner Schlusszeile</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Ausgelassen: %1.</translation>
    </message>
    <message>
        <source>The combined test was not written to %1 (%2): %3.</source>
        <translation>Der kombinierte Test wurde nicht nach %1 geschrieben (%2): %3.</translation>
    </message>
    <message>
        <source>1 question</source>
        <translation>1 Frage</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 Fragen</translation>
    </message>
    <message>
        <source>Combined test saved: %1, %2.</source>
        <translation>Kombinierter Test gespeichert: %1, %2.</translation>
    </message>
    <message>
        <source>The tests have different exam settings, so the combined test has none.</source>
        <translation>Die Tests haben verschiedene Prüfungseinstellungen, daher hat der kombinierte Test keine.</translation>
    </message>
    <message>
        <source>Start Combine</source>
        <translation>Kombinieren starten</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Another?</source>
        <translation>Noch einer?</translation>
    </message>
</context>
<context>
    <name>quorvin::editing::TestEditor</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>kein Test</translation>
    </message>
    <message>
        <source>Edit Test - %1%2</source>
        <translation>Test bearbeiten - %1%2</translation>
    </message>
    <message>
        <source> (changed)</source>
        <translation> (geändert)</translation>
    </message>
    <message>
        <source>%1 (%2 more to look at in the marked cells)</source>
        <translation>%1 (%2 weitere in den markierten Zellen zu prüfen)</translation>
    </message>
    <message>
        <source>Could not open %1 (%2).</source>
        <translation>%1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>%1 (%2) is not a test: nothing was opened.</source>
        <translation>%1 (%2) ist kein Test: Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>%1 was read only in part: reading stopped at line %2 (%3). It can be saved only under a new name (Save As).</source>
        <translation>%1 wurde nur teilweise gelesen: Das Lesen endete in Zeile %2 (%3). Der Test kann nur unter neuem Namen gespeichert werden (Speichern unter).</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Left out of %1: %2</source>
        <translation>Aus %1 ausgelassen: %2</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; und %1 weitere</translation>
    </message>
    <message>
        <source>Open a test to edit</source>
        <translation>Test zum Bearbeiten öffnen</translation>
    </message>
    <message>
        <source>Tests (*.csv);;All files (*)</source>
        <translation>Tests (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 lies on no drive of the program.</source>
        <translation>%1 liegt auf keinem Laufwerk des Programms.</translation>
    </message>
    <message>
        <source>%1 was read only in part and is kept as it is: give the test another name to save it.</source>
        <translation>%1 wurde nur teilweise gelesen und bleibt unverändert: Geben Sie dem Test einen anderen Namen, um ihn zu speichern.</translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Test bearbeiten</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with this test?</source>
        <translation>%1 gibt es bereits. Durch diesen Test ersetzen?</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>die Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The test was not saved to %1 (%2): %3.</source>
        <translation>Der Test wurde nicht in %1 gespeichert (%2): %3.</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>%1 gespeichert (%2).</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in no cell of the test.</source>
        <translation>„%1“ steht in keiner Zelle des Tests.</translation>
    </message>
</context>
<context>
    <name>quorvin::exchange::ExportFormats</name>
    <message>
        <source>GIFT (Moodle)</source>
        <translation>GIFT (Moodle)</translation>
    </message>
    <message>
        <source>Aiken (Moodle)</source>
        <translation>Aiken (Moodle)</translation>
    </message>
    <message>
        <source>Moodle XML</source>
        <translation>Moodle XML</translation>
    </message>
    <message>
        <source>Tab-separated text (Anki, Quizlet)</source>
        <translation>Tabulatorgetrennter Text (Anki, Quizlet)</translation>
    </message>
</context>
<context>
    <name>quorvin::exchange::Import</name>
    <message>
        <source>several right answers</source>
        <translation>mehrere richtige Antworten</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice</source>
        <translation>die ANSWER-Zeile nennt keine Option</translation>
    </message>
    <message>
        <source>fewer than two choices</source>
        <translation>weniger als zwei Optionen</translation>
    </message>
    <message>
        <source>a choice or ANSWER line without its question</source>
        <translation>eine Options- oder ANSWER-Zeile ohne ihre Frage</translation>
    </message>
    <message>
        <source>no choices</source>
        <translation>keine Optionen</translation>
    </message>
    <message>
        <source>no ANSWER line</source>
        <translation>keine ANSWER-Zeile</translation>
    </message>
    <message>
        <source>two choices with the letter %1</source>
        <translation>zwei Optionen mit dem Buchstaben %1</translation>
    </message>
    <message>
        <source>Column %1 is the key: each row&apos;s number or letter names its right answer among columns 2 to %2.</source>
        <translation>Spalte %1 ist die Lösungsspalte: Die Zahl oder der Buchstabe jeder Zeile nennt deren richtige Antwort unter den Spalten 2 bis %2.</translation>
    </message>
    <message>
        <source>No key column: column %1 holds numbers or letters of answers, but so does column %2; column 2 is the answer.</source>
        <translation>Keine Lösungsspalte: Spalte %1 enthält Zahlen oder Buchstaben von Antworten, Spalte %2 aber auch; Spalte 2 ist die Antwort.</translation>
    </message>
    <message>
        <source>No key column: column 2 is the answer, the columns after it its wrong answers.</source>
        <translation>Keine Lösungsspalte: Spalte 2 ist die Antwort, die Spalten danach sind ihre falschen Antworten.</translation>
    </message>
    <message>
        <source>Column %1 (%2) is the key: each row&apos;s number or letter names its right answer among the %3 answer columns.</source>
        <translation>Spalte %1 (%2) ist die Lösungsspalte: Die Zahl oder der Buchstabe jeder Zeile nennt deren richtige Antwort unter den %3 Antwortspalten.</translation>
    </message>
    <message>
        <source>No key column: column %1 (%2) is the answer.</source>
        <translation>Keine Lösungsspalte: Spalte %1 (%2) ist die Antwort.</translation>
    </message>
    <message>
        <source>No key column, and no column is named as the answer.</source>
        <translation>Keine Lösungsspalte, und keine Spalte ist als Antwort benannt.</translation>
    </message>
    <message>
        <source>no column is the question</source>
        <translation>keine Spalte ist die Frage</translation>
    </message>
    <message>
        <source>more than one key column</source>
        <translation>mehr als eine Lösungsspalte</translation>
    </message>
    <message>
        <source>a key column, but no choice column for it to name</source>
        <translation>eine Lösungsspalte, aber keine Optionsspalte, die sie nennen könnte</translation>
    </message>
    <message>
        <source>both a key column and an answer column (a key names choice columns)</source>
        <translation>sowohl eine Lösungsspalte als auch eine Antwortspalte (eine Lösung nennt Optionsspalten)</translation>
    </message>
    <message>
        <source>no column is the answer</source>
        <translation>keine Spalte ist die Antwort</translation>
    </message>
    <message>
        <source>Row 1 is a header: each of its cells names a column.</source>
        <translation>Zeile 1 ist eine Kopfzeile: Jede ihrer Zellen benennt eine Spalte.</translation>
    </message>
    <message>
        <source>Row 1 is no header: &apos;%1&apos; names no column.</source>
        <translation>Zeile 1 ist keine Kopfzeile: „%1“ benennt keine Spalte.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Row 1 is a header, as chosen.</source>
        <translation>Zeile 1 ist eine Kopfzeile, wie gewählt.</translation>
    </message>
    <message>
        <source>Row 1 is read as a question, as chosen.</source>
        <translation>Zeile 1 wird als Frage gelesen, wie gewählt.</translation>
    </message>
    <message>
        <source>The columns are taken as chosen.</source>
        <translation>Die Spalten werden wie gewählt verstanden.</translation>
    </message>
    <message>
        <source>Columns: %1.</source>
        <translation>Spalten: %1.</translation>
    </message>
    <message>
        <source>no key: the key column is empty</source>
        <translation>keine Lösung: Die Lösungsspalte ist leer</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; names no answer column</source>
        <translation>die Lösung „%1“ nennt keine Antwortspalte</translation>
    </message>
    <message>
        <source>Delimited text</source>
        <translation>Text mit Trennzeichen</translation>
    </message>
    <message>
        <source>The columns cannot be read so: %1.</source>
        <translation>So lassen sich die Spalten nicht lesen: %1.</translation>
    </message>
    <message>
        <source>a quoted field without its closing quote</source>
        <translation>ein Feld in Anführungszeichen ohne schließendes Anführungszeichen</translation>
    </message>
    <message>
        <source>the question&apos;s name has no closing ::</source>
        <translation>der Name der Frage hat kein schließendes ::</translation>
    </message>
    <message>
        <source>a description, not a question</source>
        <translation>eine Beschreibung, keine Frage</translation>
    </message>
    <message>
        <source>an answer set { without its closing }</source>
        <translation>ein Antwortblock { ohne schließende }</translation>
    </message>
    <message>
        <source>more than one answer set in braces</source>
        <translation>mehr als ein Antwortblock in geschweiften Klammern</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>eine Aufsatzfrage</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>eine numerische Frage</translation>
    </message>
    <message>
        <source>text before the first answer&apos;s ~ or =</source>
        <translation>Text vor dem ~ oder = der ersten Antwort</translation>
    </message>
    <message>
        <source>an answer weight that is not %n%</source>
        <translation>eine Antwortgewichtung, die nicht die Form %n% hat</translation>
    </message>
    <message>
        <source>a matching answer without -&gt;</source>
        <translation>eine Zuordnungsantwort ohne -&gt;</translation>
    </message>
    <message>
        <source>a matching question without pairs</source>
        <translation>eine Zuordnungsfrage ohne Paare</translation>
    </message>
    <message>
        <source>no answer with full credit</source>
        <translation>keine Antwort mit voller Punktzahl</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>keine richtige Antwort</translation>
    </message>
    <message>
        <source>%1 question</source>
        <translation>%1 Frage</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 Fragen</translation>
    </message>
    <message>
        <source>%1 (%2 repeated)</source>
        <translation>%1 (%2 wiederholt)</translation>
    </message>
    <message>
        <source>%1, none left out</source>
        <translation>%1, keine ausgelassen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2 left out: %3</source>
        <translation>%1, %2 ausgelassen: %3</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation>Die Datei ist keine Textdatei.</translation>
    </message>
    <message>
        <source>The file is broken XML.</source>
        <translation>Die Datei ist fehlerhaftes XML.</translation>
    </message>
    <message>
        <source>The file is XML of another kind (&lt;%1&gt;), neither Moodle XML nor kvtml.</source>
        <translation>Die Datei ist XML anderer Art (&lt;%1&gt;), weder Moodle XML noch kvtml.</translation>
    </message>
    <message>
        <source>The file is a test already; it needs no import.</source>
        <translation>Die Datei ist bereits ein Test; sie muss nicht importiert werden.</translation>
    </message>
    <message>
        <source>The file looks like Aiken (it has ANSWER: lines), but Aiken writes each choice on a line of its own that begins with a capital letter, a full stop or a closing bracket and a blank (&quot;A. Paris&quot; or &quot;B) Rome&quot;), after the question and before its line &quot;ANSWER: A&quot;.</source>
        <translation>Die Datei sieht nach Aiken aus (sie hat ANSWER:-Zeilen), aber Aiken schreibt jede Option in eine eigene Zeile, die mit einem Großbuchstaben, einem Punkt oder einer schließenden Klammer und einem Leerzeichen beginnt („A. Paris“ oder „B) Rome“), nach der Frage und vor deren Zeile „ANSWER: A“.</translation>
    </message>
    <message>
        <source>The file is not XML, so it is neither Moodle XML nor kvtml.</source>
        <translation>Die Datei ist kein XML, also weder Moodle XML noch kvtml.</translation>
    </message>
    <message>
        <source>The file is of a kind that cannot be imported: not GIFT, Aiken, Moodle XML, kvtml or delimited text.</source>
        <translation>Die Datei ist von einer Art, die sich nicht importieren lässt: weder GIFT, Aiken, Moodle XML, kvtml noch Text mit Trennzeichen.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>elements are nested too deeply</source>
        <translation>die Elemente sind zu tief verschachtelt</translation>
    </message>
    <message>
        <source>The file is broken XML (line %1: %2).</source>
        <translation>Die Datei ist fehlerhaftes XML (Zeile %1: %2).</translation>
    </message>
    <message>
        <source>The file holds no XML element.</source>
        <translation>Die Datei enthält kein XML-Element.</translation>
    </message>
    <message>
        <source>reading stopped here: at most %1 questions are imported</source>
        <translation>das Lesen endete hier: Höchstens %1 Fragen werden importiert</translation>
    </message>
    <message>
        <source>no question text</source>
        <translation>kein Fragetext</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>a text longer than %1 characters</source>
        <translation>ein Text mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>a text that is only &apos;EOT&apos;, which ends a test</source>
        <translation>ein Text, der nur „EOT“ ist, was einen Test beendet</translation>
    </message>
    <message>
        <source>reading stopped here: at most %1 questions are listed as left out</source>
        <translation>das Lesen endete hier: Höchstens %1 Fragen werden als ausgelassen aufgeführt</translation>
    </message>
    <message>
        <source>no question (first column empty)</source>
        <translation>keine Frage (erste Spalte leer)</translation>
    </message>
    <message>
        <source>no answer (second column empty)</source>
        <translation>keine Antwort (zweite Spalte leer)</translation>
    </message>
    <message>
        <source>The file is XML of another kind, not kvtml.</source>
        <translation>Die Datei ist XML anderer Art, kein kvtml.</translation>
    </message>
    <message>
        <source>The file is kvtml of version &apos;%1&apos;; only version 2 is read.</source>
        <translation>Die Datei ist kvtml der Version „%1“; nur Version 2 wird gelesen.</translation>
    </message>
    <message>
        <source>a question without a type</source>
        <translation>eine Frage ohne Typ</translation>
    </message>
    <message>
        <source>a question of type &apos;%1&apos;</source>
        <translation>eine Frage vom Typ „%1“</translation>
    </message>
    <message>
        <source>The file is XML of another kind, not Moodle XML.</source>
        <translation>Die Datei ist XML anderer Art, kein Moodle XML.</translation>
    </message>
    <message>
        <source>&apos;&amp;%1;&apos; is no character name that HTML knows</source>
        <translation>„&amp;%1;“ ist kein Zeichenname, den HTML kennt</translation>
    </message>
</context>
<context>
    <name>quorvin::importing::ColumnRolesPanel</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Lead-in (stationary)</source>
        <translation>Einleitung (fester Teil)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Key (number or letter)</source>
        <translation>Lösung (Zahl oder Buchstabe)</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <translation>Spalten der Datei</translation>
    </message>
    <message>
        <source>Whether the first row names the columns</source>
        <translation>Ob die erste Zeile die Spalten benennt</translation>
    </message>
    <message>
        <source>Found from the file</source>
        <translation>Aus der Datei erkannt</translation>
    </message>
    <message>
        <source>Yes, not imported</source>
        <translation>Ja, wird nicht importiert</translation>
    </message>
    <message>
        <source>No, a question</source>
        <translation>Nein, eine Frage</translation>
    </message>
    <message>
        <source>First row is a &amp;header:</source>
        <translation>Erste Zeile ist &amp;Kopfzeile:</translation>
    </message>
    <message>
        <source>What each column holds</source>
        <translation>Was jede Spalte enthält</translation>
    </message>
    <message>
        <source>How the columns were taken</source>
        <translation>Wie die Spalten verstanden wurden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Column %1 (%2) holds</source>
        <translation>Spalte %1 (%2) enthält</translation>
    </message>
</context>
<context>
    <name>quorvin::importing::ImportQuestionsWindow</name>
    <message>
        <source>Import Questions</source>
        <translation>Fragen importieren</translation>
    </message>
    <message>
        <source>File to import</source>
        <translation>Zu importierende Datei</translation>
    </message>
    <message>
        <source>&amp;Choose File…</source>
        <translation>Datei &amp;wählen…</translation>
    </message>
    <message>
        <source>Choose a file of questions</source>
        <translation>Eine Fragendatei wählen</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Was die Datei enthält</translation>
    </message>
    <message>
        <source>Questions imported and items left out</source>
        <translation>Importierte Fragen und ausgelassene Einträge</translation>
    </message>
    <message>
        <source>Questions to import</source>
        <translation>Zu importierende Fragen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Fragen:</translation>
    </message>
    <message>
        <source>Left out, with line and reason</source>
        <translation>Ausgelassen, mit Zeile und Grund</translation>
    </message>
    <message>
        <source>&amp;Left out:</source>
        <translation>&amp;Ausgelassen:</translation>
    </message>
    <message>
        <source>Name of the new test</source>
        <translation>Name des neuen Tests</translation>
    </message>
    <message>
        <source>Test &amp;name:</source>
        <translation>Test&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import the questions as a new test</source>
        <translation>Die Fragen als neuen Test importieren</translation>
    </message>
    <message>
        <source>&amp;Take It</source>
        <translation>Test &amp;machen</translation>
    </message>
    <message>
        <source>Take the imported test</source>
        <translation>Den importierten Test machen</translation>
    </message>
    <message>
        <source>&amp;Edit It</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Open the imported test in the editor</source>
        <translation>Den importierten Test im Editor öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Das Fenster schließen</translation>
    </message>
    <message>
        <source>Question files (*.gift *.txt *.xml *.kvtml *.csv *.tsv);;All files (*)</source>
        <translation>Fragendateien (*.gift *.txt *.xml *.kvtml *.csv *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Nothing to import from %1: %2</source>
        <translation>Nichts zu importieren aus %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s) to import</source>
        <translation>
            <numerusform>%1: %n Frage zu importieren</numerusform>
            <numerusform>%1: %n Fragen zu importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out</source>
        <translation>
            <numerusform>, %n ausgelassen</numerusform>
            <numerusform>, %n ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation>Falsche Antwort %1</translation>
    </message>
    <message>
        <source>%1 (repeats %2)</source>
        <translation>%1 (wiederholt %2)</translation>
    </message>
    <message>
        <source>A test name needs a character other than / \ : * ? &quot; &lt; &gt; | and the blank.</source>
        <translation>Ein Testname braucht ein Zeichen außer / \ : * ? &quot; &lt; &gt; | und dem Leerzeichen.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the imported test?</source>
        <translation>%1 gibt es bereits. Durch den importierten Test ersetzen?</translation>
    </message>
    <message>
        <source>Type a name for the test.</source>
        <translation>Geben Sie einen Namen für den Test ein.</translation>
    </message>
    <message>
        <source>Could not make the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Not imported: %1 is kept as it was.</source>
        <translation>Nicht importiert: %1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>The test was not written to %1: %2</source>
        <translation>Der Test wurde nicht nach %1 geschrieben: %2</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n question(s) into %1.</source>
        <translation>
            <numerusform>%n Frage in %1 importiert.</numerusform>
            <numerusform>%n Fragen in %1 importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>A test needs at least %1 questions to be taken.</source>
        <translation>Ein Test braucht mindestens %1 Fragen, damit er gemacht werden kann.</translation>
    </message>
</context>
<context>
    <name>quorvin::ondemand</name>
    <message>
        <source>%1 belongs to another version of the program</source>
        <translation>%1 gehört zu einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>%1 was found in none of these folders: %2</source>
        <translation>%1 wurde in keinem dieser Ordner gefunden: %2</translation>
    </message>
</context>
<context>
    <name>quorvin::picking::LoadTestFileWindow</name>
    <message>
        <source>%1 could not be read as a test.</source>
        <translation>%1 konnte nicht als Test gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a test: its first field is not &quot;BOT&quot;.</source>
        <translation>%1 ist kein Test: Sein erstes Feld ist nicht „BOT“.</translation>
    </message>
</context>
<context>
    <name>quorvin::platform::FileSystem</name>
    <message>
        <source>the name holds a character a file name may not hold</source>
        <translation>der Name enthält ein Zeichen, das ein Dateiname nicht enthalten darf</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>die Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>quorvin::printing::PrintTestDialog</name>
    <message>
        <source>Print Test: %1</source>
        <translation>Test drucken: %1</translation>
    </message>
    <message>
        <source>Print preview of a test paper</source>
        <translation>Druckvorschau eines Testbogens</translation>
    </message>
    <message>
        <source>Number of versions</source>
        <translation>Anzahl der Versionen</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versionen:</translation>
    </message>
    <message>
        <source>Answer &amp;key</source>
        <translation>&amp;Lösungsschlüssel</translation>
    </message>
    <message>
        <source>Print the answer key</source>
        <translation>Den Lösungsschlüssel drucken</translation>
    </message>
    <message>
        <source>Paper options</source>
        <translation>Optionen für den Testbogen</translation>
    </message>
</context>
<context>
    <name>quorvin::printing::TestPaper</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation>Lösungsschlüssel: %1</translation>
    </message>
    <message>
        <source>Name: ________________________________    Date: ________________</source>
        <translation>Name: ________________________________    Datum: ________________</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::AttemptsModel</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ItemAnalysisView</name>
    <message>
        <source>Item analysis of the test</source>
        <translation>Itemanalyse des Tests</translation>
    </message>
    <message>
        <source>The test&apos;s figures</source>
        <translation>Kennzahlen des Tests</translation>
    </message>
    <message>
        <source>Count e&amp;very attempt</source>
        <translation>&amp;Jeden Versuch zählen</translation>
    </message>
    <message>
        <source>Count every attempt, not only each student&apos;s first</source>
        <translation>Jeden Versuch zählen, nicht nur den ersten pro Schüler/in</translation>
    </message>
    <message>
        <source>Export Anal&amp;ysis…</source>
        <translation>Analyse e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Write the item analysis to a file</source>
        <translation>Die Itemanalyse in eine Datei schreiben</translation>
    </message>
    <message>
        <source>Items of the test</source>
        <translation>Items des Tests</translation>
    </message>
    <message>
        <source>Double-click an item to open the test at that question.</source>
        <translation>Ein Doppelklick auf ein Item öffnet den Test bei dieser Frage.</translation>
    </message>
    <message>
        <source>Facility and discrimination of each item</source>
        <translation>Lösungsquote und Trennschärfe jedes Items</translation>
    </message>
    <message>
        <source>Choices of the selected item</source>
        <translation>Optionen des gewählten Items</translation>
    </message>
    <message>
        <source>Chart of the items and choices of the selected item</source>
        <translation>Diagramm der Items und Optionen des gewählten Items</translation>
    </message>
    <message>
        <source>Items, their chart and the selected item&apos;s choices</source>
        <translation>Items, ihr Diagramm und die Optionen des gewählten Items</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Select an attempt at a test to analyse its questions.</source>
        <translation>Wählen Sie einen Versuch eines Tests, um seine Fragen zu analysieren.</translation>
    </message>
    <message>
        <source>%1: no finished attempt to analyse.</source>
        <translation>%1: kein beendeter Versuch zum Analysieren.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n attempt(s); mean %2 %, median %3 %, standard deviation %4 %; internal consistency %5 %, error ratio %6 %, standard error %7 %.</source>
        <translation>
            <numerusform>%1: %n Versuch; Mittelwert %2 %, Median %3 %, Standardabweichung %4 %; interne Konsistenz %5 %, Fehleranteil %6 %, Standardfehler %7 %.</numerusform>
            <numerusform>%1: %n Versuche; Mittelwert %2 %, Median %3 %, Standardabweichung %4 %; interne Konsistenz %5 %, Fehleranteil %6 %, Standardfehler %7 %.</numerusform>
        </translation>
    </message>
    <message>
        <source>Facility and discrimination of each item (%)</source>
        <translation>Lösungsquote und Trennschärfe jedes Items (%)</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Lösungsquote</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Item %1 is no question of a test named %2 beside its records, so it cannot be opened.</source>
        <translation>Item %1 ist keine Frage eines Tests namens %2 neben seinen Datensätzen und kann daher nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The analysis was not written to %1 (%2).</source>
        <translation>Die Analyse wurde nicht nach %1 geschrieben (%2).</translation>
    </message>
    <message>
        <source>Wrote the analysis of %1 to %2.</source>
        <translation>Analyse von %1 nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>Export Analysis</source>
        <translation>Analyse exportieren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>The item chart cannot be shown: %1</source>
        <translation>Das Diagramm der Items kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Why the chart of the items is missing</source>
        <translation>Warum das Diagramm der Items fehlt</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::RecordsReading</name>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ResultsBrowser</name>
    <message>
        <source>Results and Progress</source>
        <translation>Ergebnisse und Fortschritt</translation>
    </message>
    <message>
        <source>Show the attempts of</source>
        <translation>Versuche anzeigen von</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Alle Schüler/innen</translation>
    </message>
    <message>
        <source>Show the attempts at</source>
        <translation>Versuche anzeigen zum Test</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Alle Tests</translation>
    </message>
    <message>
        <source>Search the attempts</source>
        <translation>Versuche durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Add a folder of results records</source>
        <translation>Einen Ordner mit Ergebnisdatensätzen hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Forget Added Folders</source>
        <translation>Hinzugefügte Ordner &amp;vergessen</translation>
    </message>
    <message>
        <source>Forget the added folders</source>
        <translation>Die hinzugefügten Ordner vergessen</translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation>&amp;Neu einlesen</translation>
    </message>
    <message>
        <source>Read the records again</source>
        <translation>Die Datensätze neu einlesen</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Schüler/in:</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler/in</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Test:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Attempts list</source>
        <translation>Liste der Versuche</translation>
    </message>
    <message>
        <source>Missed questions</source>
        <translation>Falsch beantwortete Fragen</translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation>Fester Teil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gestellt</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Share Missed</source>
        <translation>Anteil falsch</translation>
    </message>
    <message>
        <source>Rows of the selected record</source>
        <translation>Zeilen des gewählten Datensatzes</translation>
    </message>
    <message>
        <source>Progress views</source>
        <translation>Fortschrittsansichten</translation>
    </message>
    <message>
        <source>Score &amp;Chart</source>
        <translation>Ergebnis&amp;diagramm</translation>
    </message>
    <message>
        <source>&amp;Missed Questions</source>
        <translation>&amp;Falsch beantwortete Fragen</translation>
    </message>
    <message>
        <source>Record &amp;Rows</source>
        <translation>Datensatz&amp;zeilen</translation>
    </message>
    <message>
        <source>&amp;Item Analysis</source>
        <translation>&amp;Itemanalyse</translation>
    </message>
    <message>
        <source>Attempts and the views of the selected attempt</source>
        <translation>Versuche und die Ansichten des gewählten Versuchs</translation>
    </message>
    <message>
        <source>&amp;Practise Missed Questions</source>
        <translation>Falsch beantwortete Fragen ü&amp;ben</translation>
    </message>
    <message>
        <source>Write a practice test of the selected record&apos;s missed questions</source>
        <translation>Einen Übungstest aus den falsch beantworteten Fragen des gewählten Datensatzes schreiben</translation>
    </message>
    <message>
        <source>&amp;Export Summary</source>
        <translation>Übersicht &amp;exportieren</translation>
    </message>
    <message>
        <source>Write the attempts shown to a summary file</source>
        <translation>Die angezeigten Versuche in eine Übersichtsdatei schreiben</translation>
    </message>
    <message>
        <source>Reading records</source>
        <translation>Datensätze werden gelesen</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v von %m Dateien</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Add a Folder of Results</source>
        <translation>Ergebnisordner hinzufügen</translation>
    </message>
    <message>
        <source>Reading records…</source>
        <translation>Datensätze werden gelesen…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Reading records… %n read so far.</source>
        <translation>
            <numerusform>Datensätze werden gelesen… %n bisher gelesen.</numerusform>
            <numerusform>Datensätze werden gelesen… %n bisher gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) read.</source>
        <translation>
            <numerusform>%n Datensatz gelesen.</numerusform>
            <numerusform>%n Datensätze gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) with no test and no question passed over.</source>
        <translation>
            <numerusform>%n Datensatz ohne Test und ohne Frage übersprungen.</numerusform>
            <numerusform>%n Datensätze ohne Test und ohne Frage übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read as records: %1.</source>
        <translation>Nicht als Datensätze gelesen: %1.</translation>
    </message>
    <message>
        <source>(unreadable)</source>
        <translation>(unlesbar)</translation>
    </message>
    <message>
        <source>Written before texts holding a comma were quoted: the texts of this row cannot be told apart.</source>
        <translation>Geschrieben, bevor Texte mit Komma in Anführungszeichen gesetzt wurden: Die Texte dieser Zeile lassen sich nicht auseinanderhalten.</translation>
    </message>
    <message numerus="yes">
        <source>A practice test needs six questions; this record holds %n.</source>
        <translation>
            <numerusform>Ein Übungstest braucht sechs Fragen; dieser Datensatz enthält %n.</numerusform>
            <numerusform>Ein Übungstest braucht sechs Fragen; dieser Datensatz enthält %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The practice test was not written to %1 (%2).</source>
        <translation>Der Übungstest wurde nicht nach %1 geschrieben (%2).</translation>
    </message>
    <message>
        <source>Wrote the practice test %1.</source>
        <translation>Übungstest %1 geschrieben.</translation>
    </message>
    <message>
        <source>The summary was not written to %1 (%2).</source>
        <translation>Die Übersicht wurde nicht nach %1 geschrieben (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Wrote the summary of %n attempt(s) to %1.</source>
        <translation>
            <numerusform>Übersicht über %n Versuch nach %1 geschrieben.</numerusform>
            <numerusform>Übersicht über %n Versuche nach %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score chart cannot be shown: %1</source>
        <translation>Das Ergebnisdiagramm kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Why the chart of the scores is missing</source>
        <translation>Warum das Ergebnisdiagramm fehlt</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ResumeTest</name>
    <message>
        <source>Resume Test</source>
        <translation>Test fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Unfinished tests, newest first:</source>
        <translation>&amp;Nicht beendete Tests, neueste zuerst:</translation>
    </message>
    <message>
        <source>Unfinished tests list</source>
        <translation>Liste der nicht beendeten Tests</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Resume the selected test</source>
        <translation>Den gewählten Test fortsetzen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No unfinished tests were found under %1.</source>
        <translation>Unter %1 wurden keine nicht beendeten Tests gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n unfinished test(s) found.</source>
        <translation>
            <numerusform>%n nicht beendeter Test gefunden.</numerusform>
            <numerusform>%n nicht beendete Tests gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>(no test name)</source>
        <translation>(kein Testname)</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>no score yet</source>
        <translation>noch kein Ergebnis</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 answered - %5</source>
        <translation>%1 - %2 - %3 - %4 beantwortet - %5</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4</source>
        <translation>%1 - %2 - %3 - %4</translation>
    </message>
    <message>
        <source>cannot be resumed: %1</source>
        <translation>kann nicht fortgesetzt werden: %1</translation>
    </message>
    <message>
        <source>Select an unfinished test to resume.</source>
        <translation>Wählen Sie einen nicht beendeten Test zum Fortsetzen.</translation>
    </message>
    <message>
        <source>%1 cannot be resumed: %2.</source>
        <translation>%1 kann nicht fortgesetzt werden: %2.</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ScoreChart</name>
    <message>
        <source>Scores over time</source>
        <translation>Ergebnisse im Zeitverlauf</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Ergebnis %</translation>
    </message>
    <message>
        <source>Select an attempt or a test</source>
        <translation>Wählen Sie einen Versuch oder einen Test</translation>
    </message>
    <message>
        <source> (the first %1 of %2 students)</source>
        <translation> (die ersten %1 von %2 Schüler/innen)</translation>
    </message>
</context>
<context>
    <name>quorvin::results</name>
    <message>
        <source>Student</source>
        <translation>Schüler/in</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(keine Antwort)</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The results were not saved to %1 (%2).</source>
        <translation>Die Ergebnisse wurden nicht in %1 gespeichert (%2).</translation>
    </message>
    <message>
        <source>Results saved: %1</source>
        <translation>Ergebnisse gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>quorvin::results::AnalysisCsv</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Mittelwert %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Median %</translation>
    </message>
    <message>
        <source>Standard deviation %</source>
        <translation>Standardabweichung %</translation>
    </message>
    <message>
        <source>Coefficient of internal consistency %</source>
        <translation>Interne Konsistenz %</translation>
    </message>
    <message>
        <source>Error ratio %</source>
        <translation>Fehleranteil %</translation>
    </message>
    <message>
        <source>Standard error %</source>
        <translation>Standardfehler %</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation>Fester Teil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Facility %</source>
        <translation>Lösungsquote %</translation>
    </message>
    <message>
        <source>Discrimination index %</source>
        <translation>Trennschärfe %</translation>
    </message>
    <message>
        <source>Discriminative efficiency %</source>
        <translation>Trenneffizienz %</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Times shown</source>
        <translation>Gezeigt</translation>
    </message>
    <message>
        <source>Times chosen</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Chosen %</source>
        <translation>Gewählt %</translation>
    </message>
    <message>
        <source>Chosen when shown %</source>
        <translation>Gewählt bei Anzeige %</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>quorvin::results::ResultsReader</name>
    <message>
        <source>cut short</source>
        <translation>abgeschnitten</translation>
    </message>
    <message>
        <source>no header line after BOR</source>
        <translation>keine Kopfzeile nach BOR</translation>
    </message>
    <message>
        <source>lines that belong to no record (no BOR)</source>
        <translation>Zeilen, die zu keinem Datensatz gehören (kein BOR)</translation>
    </message>
    <message>
        <source>cut short (no EOR)</source>
        <translation>abgeschnitten (kein EOR)</translation>
    </message>
    <message>
        <source>a record without EOR</source>
        <translation>ein Datensatz ohne EOR</translation>
    </message>
    <message>
        <source>a row without ten fields</source>
        <translation>eine Zeile ohne zehn Felder</translation>
    </message>
    <message>
        <source>a first line without five fields</source>
        <translation>eine erste Zeile ohne fünf Felder</translation>
    </message>
    <message>
        <source>a score that is not a number</source>
        <translation>ein Ergebnis, das keine Zahl ist</translation>
    </message>
    <message>
        <source>a date and time that is not a date</source>
        <translation>ein Datum mit Uhrzeit, das kein Datum ist</translation>
    </message>
</context>
<context>
    <name>quorvin::results::ResumableRun</name>
    <message>
        <source>it is cut short</source>
        <translation>der Datensatz ist abgeschnitten</translation>
    </message>
    <message>
        <source>a row does not read as ten fields</source>
        <translation>eine Zeile lässt sich nicht als zehn Felder lesen</translation>
    </message>
    <message>
        <source>it has no unanswered question</source>
        <translation>der Datensatz hat keine unbeantwortete Frage</translation>
    </message>
    <message>
        <source>it has answers after an unanswered question</source>
        <translation>der Datensatz hat Antworten nach einer unbeantworteten Frage</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>der Datensatz kann nicht gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>quorvin::results::RunJournal</name>
    <message>
        <source>its record cannot be read (%1)</source>
        <translation>sein Datensatz kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>its record is not a finished record</source>
        <translation>sein Datensatz ist kein abgeschlossener Datensatz</translation>
    </message>
    <message>
        <source>its record&apos;s stamp is not the one it names</source>
        <translation>der Zeitstempel seines Datensatzes ist nicht der, den es nennt</translation>
    </message>
    <message>
        <source>it holds more than one record</source>
        <translation>es enthält mehr als einen Datensatz</translation>
    </message>
    <message>
        <source>it holds %1 unfinished records, not one</source>
        <translation>es enthält %1 nicht beendete Datensätze statt einem</translation>
    </message>
    <message>
        <source>it is no run journal</source>
        <translation>es ist kein Durchgangsprotokoll</translation>
    </message>
    <message>
        <source>it is written in another format (%1)</source>
        <translation>es ist in einem anderen Format geschrieben (%1)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>es ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>it ends before its record</source>
        <translation>es endet vor seinem Datensatz</translation>
    </message>
    <message>
        <source>a line is no key and value: %1</source>
        <translation>eine Zeile ist kein Schlüssel mit Wert: %1</translation>
    </message>
    <message>
        <source>the key %1 comes twice</source>
        <translation>der Schlüssel %1 kommt doppelt vor</translation>
    </message>
    <message>
        <source>the key %1 is unknown</source>
        <translation>der Schlüssel %1 ist unbekannt</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>der Schlüssel %1 fehlt</translation>
    </message>
    <message>
        <source>%1 is no time limit</source>
        <translation>%1 ist kein Zeitlimit</translation>
    </message>
    <message>
        <source>%1 is no number of questions</source>
        <translation>%1 ist keine Anzahl von Fragen</translation>
    </message>
    <message>
        <source>%1 is neither 0 nor 1</source>
        <translation>%1 ist weder 0 noch 1</translation>
    </message>
    <message>
        <source>%1 is no number of seconds left</source>
        <translation>%1 ist keine Anzahl verbleibender Sekunden</translation>
    </message>
    <message>
        <source>%1 is no phase of a run</source>
        <translation>%1 ist keine Phase eines Durchgangs</translation>
    </message>
    <message>
        <source>the key %1 belongs to a finishing run</source>
        <translation>der Schlüssel %1 gehört zu einem endenden Durchgang</translation>
    </message>
    <message>
        <source>it names no results file</source>
        <translation>es nennt keine Ergebnisdatei</translation>
    </message>
    <message>
        <source>its record is cut short</source>
        <translation>sein Datensatz ist abgeschnitten</translation>
    </message>
</context>
<context>
    <name>quorvin::results::RunJournalStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>quorvin::results::StoredRecord</name>
    <message>
        <source>Question #</source>
        <translation>Frage Nr.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation>Fester Teil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Answer Chosen</source>
        <translation>Gewählte Antwort</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>Option 1</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>Option 2</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>Option 3</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>Option 4</translation>
    </message>
</context>
<context>
    <name>quorvin::taking::ExamTimeLeft</name>
    <message>
        <source>1 minute left.</source>
        <translation>Noch 1 Minute.</translation>
    </message>
    <message>
        <source>%1 minutes left.</source>
        <translation>Noch %1 Minuten.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Noch %1</translation>
    </message>
</context>
<context>
    <name>quorvin::taking::RunJournalKeeper</name>
    <message>
        <source>The run journal %1 cannot be read (%2) nor moved aside (%3).</source>
        <translation>Das Durchgangsprotokoll %1 kann weder gelesen (%2) noch beiseitegelegt werden (%3).</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be read (%2); it was moved to %3.</source>
        <translation>Das Durchgangsprotokoll %1 kann nicht gelesen werden (%2); es wurde nach %3 verschoben.</translation>
    </message>
    <message>
        <source>The results of an interrupted test were not saved to %1 (%2).</source>
        <translation>Die Ergebnisse eines unterbrochenen Tests wurden nicht in %1 gespeichert (%2).</translation>
    </message>
    <message>
        <source>Results saved: %1</source>
        <translation>Ergebnisse gespeichert: %1</translation>
    </message>
    <message>
        <source>A test was interrupted at question %1 of %2: %3, %4. File -&gt; Resume Test continues it.</source>
        <translation>Ein Test wurde bei Frage %1 von %2 unterbrochen: %3, %4. Datei -&gt; Test fortsetzen setzt ihn fort.</translation>
    </message>
    <message>
        <source>The run journal %1 was not written (%2).</source>
        <translation>Das Durchgangsprotokoll %1 wurde nicht geschrieben (%2).</translation>
    </message>
    <message>
        <source>The run journal %1 could not be removed.</source>
        <translation>Das Durchgangsprotokoll %1 konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>quorvin::ui</name>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Tests (*.csv)</translation>
    </message>
    <message>
        <source>%1: no drive holds this file.</source>
        <translation>%1: Kein Laufwerk enthält diese Datei.</translation>
    </message>
</context>
<context>
    <name>quorvin::ui::AccessibleNames</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>quorvin::ui::HelpViewer</name>
    <message>
        <source>Quorvin Help</source>
        <translation>Quorvin-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>quorvin::ui::StatusNote</name>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
</context>
</TS>
