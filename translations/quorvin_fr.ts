<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>Combiner des tests</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>Nom du test</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder )</source>
        <translation>( dans le dossier &quot;c:\Test\Tests\NewTest&quot; )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( caractères interdits&#xa0;:   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>Nom du nouveau test</translation>
    </message>
    <message>
        <source>Name of the combined test</source>
        <translation>Nom du test combiné</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>Nombre total de questions</translation>
    </message>
    <message>
        <source>Remove selected test</source>
        <translation>Retirer le test sélectionné</translation>
    </message>
    <message>
        <source>Removes the highlighted test from the list; after a combine, starts another</source>
        <translation>Retire de la liste le test en surbrillance&#xa0;; après une combinaison, en commence une autre</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Retirer la sélection</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Combines the listed tests once a name is typed</source>
        <translation>Combine les tests de la liste une fois un nom saisi</translation>
    </message>
    <message>
        <source>Tests to combine</source>
        <translation>Tests à combiner</translation>
    </message>
    <message>
        <source>The tests added so far</source>
        <translation>Les tests ajoutés jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Fichiers de test (*.csv)</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Fichiers de test</translation>
    </message>
    <message>
        <source>Enter or Space adds the current file</source>
        <translation>Entrée ou Espace ajoute le fichier en cours</translation>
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
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un réglage d&apos;examen de ce programme</translation>
    </message>
    <message>
        <source>the %1 setting takes one value</source>
        <translation>le réglage %1 prend une seule valeur</translation>
    </message>
    <message>
        <source>the %1 setting is given twice</source>
        <translation>le réglage %1 est donné deux fois</translation>
    </message>
    <message>
        <source>the Feedback setting is &quot;%1&quot;, not AtEnd</source>
        <translation>le réglage Feedback vaut «&#xa0;%1&#xa0;» et non AtEnd</translation>
    </message>
    <message>
        <source>a time limit of &quot;%1&quot; minutes is not a whole number from %2 to %3</source>
        <translation>une durée limite de «&#xa0;%1&#xa0;» minutes n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; questions drawn is not a whole number</source>
        <translation>le nombre de questions tirées «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 questions drawn are fewer than the %2 a test needs</source>
        <translation>%1 questions tirées, c&apos;est moins que les %2 qu&apos;il faut à un test</translation>
    </message>
    <message>
        <source>%1 questions cannot be drawn from the test&apos;s %2</source>
        <translation>impossible de tirer %1 questions parmi les %2 du test</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 of %2 questions</source>
        <translation>%1 questions sur %2</translation>
    </message>
    <message>
        <source>marks at the end</source>
        <translation>correction à la fin</translation>
    </message>
    <message>
        <source>Exam: %1</source>
        <translation>Examen&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>The desktop could not open the help page; it is shown in Quorvin Help.</source>
        <translation>Le bureau n&apos;a pas pu ouvrir la page d&apos;aide&#xa0;; elle est affichée dans l&apos;Aide de Quorvin.</translation>
    </message>
    <message>
        <source>Could not open the help page.</source>
        <translation>Impossible d&apos;ouvrir la page d&apos;aide.</translation>
    </message>
</context>
<context>
    <name>LoadTest</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Left out of %1: %2; and %3 more.</source>
        <translation>Écartés de %1&#xa0;: %2&#xa0;; et %3 de plus.</translation>
    </message>
    <message>
        <source>Left out of %1: %2.</source>
        <translation>Écartés de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No test file is picked.</source>
        <translation>Aucun fichier de test n&apos;est choisi.</translation>
    </message>
    <message>
        <source>Could not open the test file %1 (%2).</source>
        <translation>Impossible d&apos;ouvrir le fichier de test %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 (%2) is no longer a test.</source>
        <translation>Le fichier %1 (%2) n&apos;est plus un test.</translation>
    </message>
    <message>
        <source>The file %1 (%2) is not a complete test.</source>
        <translation>Le fichier %1 (%2) n&apos;est pas un test complet.</translation>
    </message>
    <message>
        <source>The test %1 (%2) has %3 question; a test needs at least 6 to be taken. It was not loaded.</source>
        <translation>Le test %1 (%2) compte %3 question&#xa0;; un test doit en compter au moins 6 pour être passé. Il n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>The test %1 (%2) has %3 questions; a test needs at least 6 to be taken. It was not loaded.</source>
        <translation>Le test %1 (%2) compte %3 questions&#xa0;; un test doit en compter au moins 6 pour être passé. Il n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>The draw of %1 questions is left out: only the first %2 of the file&apos;s %3 questions are taken.</source>
        <translation>Le tirage de %1 questions est écarté&#xa0;: seules les %2 premières des %3 questions du fichier sont prises.</translation>
    </message>
    <message>
        <source>Only the first %1 of the file&apos;s %2 questions are taken.</source>
        <translation>Seules les %1 premières des %2 questions du fichier sont prises.</translation>
    </message>
</context>
<context>
    <name>LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>Charger un fichier de test</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>IMPORTANT</translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation>Tout test en cours sera perdu.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>The arrow keys choose another drive</source>
        <translation>Les flèches choisissent un autre lecteur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Enter opens the current folder</source>
        <translation>Entrée ouvre le dossier en cours</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Fichiers de test (*.csv)</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Fichiers de test</translation>
    </message>
    <message>
        <source>Enter or Space picks the current test</source>
        <translation>Entrée ou Espace choisit le test en cours</translation>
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
        <translation>Exporter un test</translation>
    </message>
    <message>
        <source>%1 cannot be exported: %2</source>
        <translation>%1 ne peut pas être exporté&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export Test As</source>
        <translation>Exporter le test sous</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Exported %1 as %2 to %3</source>
        <translation>%1 exporté au format %2 dans %3</translation>
    </message>
    <message>
        <source>; left out, as no wrong choice was found for them: question %1</source>
        <translation>&#xa0;; écartées faute de mauvaise réponse&#xa0;: question %1</translation>
    </message>
    <message>
        <source>Print Test</source>
        <translation>Imprimer un test</translation>
    </message>
    <message>
        <source>%1 cannot be printed: %2</source>
        <translation>%1 ne peut pas être imprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <source>Edit question %1</source>
        <translation>Modifier la question %1</translation>
    </message>
    <message>
        <source>Add question %1</source>
        <translation>Ajouter la question %1</translation>
    </message>
    <message>
        <source>Delete question %1</source>
        <translation>Supprimer la question %1</translation>
    </message>
    <message>
        <source>Move question %1</source>
        <translation>Déplacer la question %1</translation>
    </message>
    <message>
        <source>Change the test name</source>
        <translation>Changer le nom du test</translation>
    </message>
    <message>
        <source>Offer only the answers of question %1</source>
        <translation>Ne proposer que les réponses de la question %1</translation>
    </message>
    <message>
        <source>Offer other answers in question %1</source>
        <translation>Proposer d&apos;autres réponses dans la question %1</translation>
    </message>
    <message>
        <source>Change the exam settings</source>
        <translation>Changer les réglages de l&apos;examen</translation>
    </message>
    <message>
        <source>Checked: the question offers only its answer and its wrong answers, as a true/false question does.</source>
        <translation>Coché&#xa0;: la question ne propose que sa réponse et ses mauvaises réponses, comme une question vrai/faux.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Stationary part</source>
        <translation>Partie fixe</translation>
    </message>
    <message>
        <source>Fluid part</source>
        <translation>Partie variable</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Wrong %1</source>
        <translation>Mauvaise %1</translation>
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
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>The clock, refreshed once a minute</source>
        <translation>L&apos;horloge, mise à jour chaque minute</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Justes&#xa0;:</translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation>Bonnes réponses</translation>
    </message>
    <message>
        <source>Correct answers and questions answered so far</source>
        <translation>Bonnes réponses et questions traitées jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Question order</source>
        <translation>Ordre des questions</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Asks the questions in the order of the test file</source>
        <translation>Pose les questions dans l&apos;ordre du fichier de test</translation>
    </message>
    <message>
        <source>Option2</source>
        <translation>Option2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Asks the questions in a random order</source>
        <translation>Pose les questions dans un ordre aléatoire</translation>
    </message>
    <message>
        <source>Option3</source>
        <translation>Option3</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Student name</source>
        <translation>Nom de l&apos;élève</translation>
    </message>
    <message>
        <source>Type your name here, then choose Take Test in the File menu</source>
        <translation>Tapez votre nom ici, puis choisissez Passer un test dans le menu Fichier</translation>
    </message>
    <message>
        <source>Score in percent</source>
        <translation>Score en pourcentage</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Minutes and seconds left of the exam</source>
        <translation>Minutes et secondes restantes de l&apos;examen</translation>
    </message>
    <message>
        <source>Time left of the exam</source>
        <translation>Temps restant de l&apos;examen</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nom du test</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Note - 6 questions au minimum, 300 au maximum (peut varier).</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Questions traitées</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Étape 1.  Saisissez le nom de l&apos;élève.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>Étape 2.  Chargez un test.  (Fichier--&gt;Passer un test--&gt;Lecteur, dossier, test)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>Étape 3.  Choisissez «&#xa0;Ordre&#xa0;» ou «&#xa0;Hasard&#xa0;».</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Numéro de la question</translation>
    </message>
    <message>
        <source>Question lead-in</source>
        <translation>Amorce de la question</translation>
    </message>
    <message>
        <source>The fixed part of the question</source>
        <translation>La partie fixe de la question</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>The varying part of the question</source>
        <translation>La partie variable de la question</translation>
    </message>
    <message>
        <source>Larger lead-in text</source>
        <translation>Agrandir le texte de l&apos;amorce</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Smaller lead-in text</source>
        <translation>Réduire le texte de l&apos;amorce</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Larger question text</source>
        <translation>Agrandir le texte de la question</translation>
    </message>
    <message>
        <source>Smaller question text</source>
        <translation>Réduire le texte de la question</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Larger choice text</source>
        <translation>Agrandir le texte des choix</translation>
    </message>
    <message>
        <source>Align choices left</source>
        <translation>Aligner les choix à gauche</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Centre choices</source>
        <translation>Centrer les choix</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Align choices right</source>
        <translation>Aligner les choix à droite</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Hides the buttons that change the size and alignment of the text</source>
        <translation>Masque les boutons qui changent la taille et l&apos;alignement du texte</translation>
    </message>
    <message>
        <source>Check to hide form controls.</source>
        <translation>Masquer les boutons.</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>Choix 1</translation>
    </message>
    <message>
        <source>Key 1 picks this choice</source>
        <translation>La touche 1 sélectionne ce choix</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>Choix 2</translation>
    </message>
    <message>
        <source>Key 2 picks this choice</source>
        <translation>La touche 2 sélectionne ce choix</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>Choix 3</translation>
    </message>
    <message>
        <source>Key 3 picks this choice</source>
        <translation>La touche 3 sélectionne ce choix</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>Choix 4</translation>
    </message>
    <message>
        <source>Key 4 picks this choice</source>
        <translation>La touche 4 sélectionne ce choix</translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation>Texte du choix 1</translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation>Texte du choix 2</translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation>Texte du choix 3</translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation>Texte du choix 4</translation>
    </message>
    <message>
        <source>Smaller choice text</source>
        <translation>Réduire le texte des choix</translation>
    </message>
    <message>
        <source>Draw choices</source>
        <translation>Tirer les choix</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Fermer le programme</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>Commencer ou question suivante</translation>
    </message>
    <message>
        <source>Shows the next question; Enter presses it</source>
        <translation>Affiche la question suivante&#xa0;; Entrée l&apos;actionne</translation>
    </message>
    <message>
        <source>Confirm choice</source>
        <translation>Valider le choix</translation>
    </message>
    <message>
        <source>Scores the picked choice; Enter presses it</source>
        <translation>Corrige le choix sélectionné&#xa0;; Entrée l&apos;actionne</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Question précédente</translation>
    </message>
    <message>
        <source>Review: the question before; the Left key does the same</source>
        <translation>Révision&#xa0;: la question précédente&#xa0;; la flèche gauche fait de même</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Next question in review</source>
        <translation>Question suivante en révision</translation>
    </message>
    <message>
        <source>Review: the question after; the Right key does the same</source>
        <translation>Révision&#xa0;: la question suivante&#xa0;; la flèche droite fait de même</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Decrease time delay</source>
        <translation>Réduire le délai</translation>
    </message>
    <message>
        <source>Decrease Time Delay</source>
        <translation>Réduire le délai</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>Délai en secondes</translation>
    </message>
    <message>
        <source>Seconds before the next question comes by itself</source>
        <translation>Secondes avant que la question suivante arrive d&apos;elle-même</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Increase time delay</source>
        <translation>Augmenter le délai</translation>
    </message>
    <message>
        <source>Increase Time Delay</source>
        <translation>Augmenter le délai</translation>
    </message>
    <message>
        <source>Loaded test file</source>
        <translation>Fichier de test chargé</translation>
    </message>
    <message>
        <source>Test folder</source>
        <translation>Dossier des tests</translation>
    </message>
    <message>
        <source>Spare folder list</source>
        <translation>Liste de dossiers de réserve</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Tests Location =</source>
        <translation>Emplacement des tests =</translation>
    </message>
    <message>
        <source>Results Location =</source>
        <translation>Emplacement des résultats =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>Passer un &amp;test</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>&amp;Créer un test</translation>
    </message>
    <message>
        <source>&amp;Edit Test…</source>
        <translation>&amp;Modifier un test…</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Com&amp;biner des tests</translation>
    </message>
    <message>
        <source>&amp;Import Questions…</source>
        <translation>&amp;Importer des questions…</translation>
    </message>
    <message>
        <source>Exp&amp;ort Test…</source>
        <translation>&amp;Exporter un test…</translation>
    </message>
    <message>
        <source>&amp;Print Test…</source>
        <translation>Im&amp;primer un test…</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>Enre&amp;gistrer le test</translation>
    </message>
    <message>
        <source>Res&amp;ume Test</source>
        <translation>&amp;Reprendre un test</translation>
    </message>
    <message>
        <source>&amp;Results…</source>
        <translation>Résu&amp;ltats…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Ré&amp;duire</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Lisez-moi</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉBUT</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUITE</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>CHOIX</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TestContent</name>
    <message>
        <source>the line is too long to be read</source>
        <translation>la ligne est trop longue pour être lue</translation>
    </message>
    <message>
        <source>the line cannot be read to its end</source>
        <translation>la ligne ne peut pas être lue jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no question of this test</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une question de ce test</translation>
    </message>
    <message>
        <source>a closed-choices line names one question only</source>
        <translation>une ligne de choix fermés ne désigne qu&apos;une seule question</translation>
    </message>
    <message>
        <source>wrong answers after the first %1 of question %2</source>
        <translation>des mauvaises réponses au-delà des %1 premières de la question %2</translation>
    </message>
    <message>
        <source>no wrong answer for question %1</source>
        <translation>aucune mauvaise réponse pour la question %1</translation>
    </message>
    <message>
        <source>an empty wrong answer of question %1</source>
        <translation>une mauvaise réponse vide de la question %1</translation>
    </message>
    <message>
        <source>wrong answer &quot;%1&quot; is the answer of question %2</source>
        <translation>la mauvaise réponse «&#xa0;%1&#xa0;» est la réponse de la question %2</translation>
    </message>
    <message>
        <source>wrong answer &quot;%1&quot; is given twice for question %2</source>
        <translation>la mauvaise réponse «&#xa0;%1&#xa0;» est donnée deux fois pour la question %2</translation>
    </message>
    <message>
        <source>question %1 has no wrong answer to offer</source>
        <translation>la question %1 n&apos;a aucune mauvaise réponse à proposer</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>impossible de créer le fichier</translation>
    </message>
    <message>
        <source>the file ends inside its first record</source>
        <translation>le fichier s&apos;arrête au milieu de sa première ligne</translation>
    </message>
    <message>
        <source>the file ends before its end line</source>
        <translation>le fichier s&apos;arrête avant sa ligne de fin</translation>
    </message>
    <message>
        <source>the record that begins there cannot be read to its end</source>
        <translation>la ligne qui commence là ne peut pas être lue jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>the test stops before its end line (line %1: %2)</source>
        <translation>le test s&apos;arrête avant sa ligne de fin (ligne %1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>not a test file</source>
        <translation>ce n&apos;est pas un fichier de test</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>TestCreatorWindow</name>
    <message>
        <source>Test Creator for Quorvin</source>
        <translation>Création de tests pour Quorvin</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>Note - </translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Minimum 6 questions, maximum 300 questions (peut varier).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>Les guillemets (&quot;) deviennent des apostrophes (&apos;).</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder  )</source>
        <translation>( enregistré dans le dossier &quot;c:\Test\Tests\NewTest&quot;  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>Nom du test - caractères interdits&#xa0;:   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nom du test</translation>
    </message>
    <message>
        <source>Name of the new test; Enter moves to the question</source>
        <translation>Nom du nouveau test&#xa0;; Entrée passe à la question</translation>
    </message>
    <message>
        <source>b.)  Stationary Part of Question</source>
        <translation>b.)  Partie fixe de la question</translation>
    </message>
    <message>
        <source>c.)  Fluid Part of Question</source>
        <translation>c.)  Partie variable de la question</translation>
    </message>
    <message>
        <source>a.)</source>
        <translation>a.)</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(La capitale de&#xa0;: )</translation>
    </message>
    <message>
        <source>Re-use the stationary part</source>
        <translation>Réutiliser la partie fixe</translation>
    </message>
    <message>
        <source>When ticked, the stationary part stays for the next question</source>
        <translation>Cochée, la partie fixe reste pour la question suivante</translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation>Réutiliser</translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation>(l&apos;Alabama)</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Numéro de la question</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>Partie fixe de la question</translation>
    </message>
    <message>
        <source>The fixed lead-in, such as The Capital of</source>
        <translation>Le début fixe, par exemple La capitale de</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>Partie variable de la question</translation>
    </message>
    <message>
        <source>The varying part, such as Alabama</source>
        <translation>La partie qui varie, par exemple l&apos;Alabama</translation>
    </message>
    <message>
        <source>d.)  Answer</source>
        <translation>d.)  Réponse</translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation>(Montgomery)</translation>
    </message>
    <message>
        <source>Answer to the question</source>
        <translation>Réponse à la question</translation>
    </message>
    <message>
        <source>Enter stores the question</source>
        <translation>Entrée mémorise la question</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Aperçu</translation>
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
        <translation>Numéros des questions mémorisées</translation>
    </message>
    <message>
        <source>Stored stationary parts</source>
        <translation>Parties fixes mémorisées</translation>
    </message>
    <message>
        <source>Stored fluid parts</source>
        <translation>Parties variables mémorisées</translation>
    </message>
    <message>
        <source>Stored answers</source>
        <translation>Réponses mémorisées</translation>
    </message>
    <message>
        <source>Store question</source>
        <translation>Mémoriser la question</translation>
    </message>
    <message>
        <source>Stores the question and starts the next one</source>
        <translation>Mémorise la question et commence la suivante</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Write test</source>
        <translation>Écrire le test</translation>
    </message>
    <message>
        <source>Writes the stored questions as a new test and closes the window</source>
        <translation>Écrit les questions mémorisées dans un nouveau test et ferme la fenêtre</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Com&amp;biner des tests</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Lisez-moi</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>TestEditorWindow</name>
    <message>
        <source>Edit Test</source>
        <translation>Modifier un test</translation>
    </message>
    <message>
        <source>Test &amp;name:</source>
        <translation>&amp;Nom du test&#xa0;:</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nom du test</translation>
    </message>
    <message>
        <source>The name in the test&apos;s header; a changed name is saved without the characters \ / : * ? &quot; &lt; &gt; | and blanks</source>
        <translation>Le nom dans l&apos;en-tête du test&#xa0;; un nom changé est enregistré sans les caractères \ / : * ? &quot; &lt; &gt; | ni les espaces</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>How the test is given as an exam; nothing set, it is taken as any other test</source>
        <translation>Comment le test est donné en examen&#xa0;; sans réglage, il se passe comme tout autre test</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>Durée &amp;limite&#xa0;:</translation>
    </message>
    <message>
        <source>Exam time limit in minutes</source>
        <translation>Durée limite de l&apos;examen en minutes</translation>
    </message>
    <message>
        <source>Whole minutes from 1 to 600; None (0) for no time limit</source>
        <translation>Minutes entières de 1 à 600&#xa0;; Aucune (0) pour aucune limite de temps</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Questions drawn:</source>
        <translation>&amp;Questions tirées&#xa0;:</translation>
    </message>
    <message>
        <source>Exam questions drawn</source>
        <translation>Questions tirées pour l&apos;examen</translation>
    </message>
    <message>
        <source>How many of the test&apos;s questions are drawn for each run, at least 6; All (0) asks every question</source>
        <translation>Combien de questions du test sont tirées à chaque passation, au moins 6&#xa0;; Toutes (0) pose toutes les questions</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>&amp;Marks at the end</source>
        <translation>Correction à la f&amp;in</translation>
    </message>
    <message>
        <source>Exam marks at the end</source>
        <translation>Examen&#xa0;: correction à la fin</translation>
    </message>
    <message>
        <source>Checked: no mark, score or right answer is shown until the run ends</source>
        <translation>Coché&#xa0;: ni correction, ni score, ni bonne réponse ne s&apos;affiche avant la fin de la passation</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>&amp;Ajouter une question</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Ajouter une question</translation>
    </message>
    <message>
        <source>Adds an empty question after the current one (Insert)</source>
        <translation>Ajoute une question vide après la question en cours (Inser)</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Supprimer la question</translation>
    </message>
    <message>
        <source>Delete question</source>
        <translation>Supprimer la question</translation>
    </message>
    <message>
        <source>Deletes the current question (Ctrl+Delete)</source>
        <translation>Supprime la question en cours (Ctrl+Suppr)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Monter la question</translation>
    </message>
    <message>
        <source>Moves the current question up by one (Alt+Up)</source>
        <translation>Monte la question en cours d&apos;un rang (Alt+Haut)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Des&amp;cendre</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Descendre la question</translation>
    </message>
    <message>
        <source>Moves the current question down by one (Alt+Down)</source>
        <translation>Descend la question en cours d&apos;un rang (Alt+Bas)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save test</source>
        <translation>Enregistrer le test</translation>
    </message>
    <message>
        <source>Saves the test over the file it was read from (Ctrl+S)</source>
        <translation>Enregistre le test dans le fichier d&apos;où il a été lu (Ctrl+S)</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Enter finds the next cell holding this text; Escape closes the find bar</source>
        <translation>Entrée trouve la cellule suivante contenant ce texte&#xa0;; Échap ferme la barre de recherche</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Finds the next cell holding the text (F3)</source>
        <translation>Trouve la cellule suivante contenant le texte (F3)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>One row per question: number, stationary part, fluid part, answer and the given wrong answers. Enter or F2 edits a cell.</source>
        <translation>Une ligne par question&#xa0;: numéro, partie fixe, partie variable, réponse et les mauvaises réponses données. Entrée ou F2 modifie une cellule.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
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
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>Rec&amp;hercher…</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le sui&amp;vant</translation>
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
        <translation>La question %1 n&apos;a pas de réponse.</translation>
    </message>
    <message>
        <source>Question %1 is the same as question %2.</source>
        <translation>La question %1 est identique à la question %2.</translation>
    </message>
    <message>
        <source>A wrong answer of question %1 is its answer.</source>
        <translation>Une mauvaise réponse de la question %1 est sa bonne réponse.</translation>
    </message>
    <message>
        <source>A wrong answer of question %1 stands twice.</source>
        <translation>Une mauvaise réponse de la question %1 figure deux fois.</translation>
    </message>
    <message>
        <source>The test name holds a double quote; it is saved as a single quote.</source>
        <translation>Le nom du test contient un guillemet double&#xa0;; il est enregistré comme une apostrophe.</translation>
    </message>
    <message>
        <source>Question %1 holds a double quote; it is saved as a single quote.</source>
        <translation>La question %1 contient un guillemet double&#xa0;; il est enregistré comme une apostrophe.</translation>
    </message>
    <message>
        <source>A test needs at least %1 questions to be taken.</source>
        <translation>Un test doit compter au moins %1 questions pour être passé.</translation>
    </message>
    <message>
        <source>Question %1 is to offer only its answer and wrong answers, but it has no wrong answer; it is saved with open choices.</source>
        <translation>La question %1 ne doit proposer que sa réponse et ses mauvaises réponses, mais elle n&apos;a aucune mauvaise réponse&#xa0;; elle est enregistrée avec des choix ouverts.</translation>
    </message>
    <message>
        <source>The exam draws %1 questions; it can draw from %2 up to the test&apos;s questions. It is saved without the draw.</source>
        <translation>L&apos;examen tire %1 questions&#xa0;; il peut en tirer de %2 jusqu&apos;au nombre de questions du test. Il est enregistré sans tirage.</translation>
    </message>
</context>
<context>
    <name>quorvin::Program</name>
    <message>
        <source>New test saved: %1</source>
        <translation>Nouveau test enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Resumed the interrupted test: question %1 of %2.</source>
        <translation>Test interrompu repris&#xa0;: question %1 sur %2.</translation>
    </message>
    <message>
        <source>%1 lies on no drive of the program.</source>
        <translation>%1 ne se trouve sur aucun lecteur du programme.</translation>
    </message>
</context>
<context>
    <name>quorvin::app::AboutWindow</name>
    <message>
        <source>About Quorvin</source>
        <translation>À propos de Quorvin</translation>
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
        <translation>Entraînez-vous avec des tests à choix multiples&#xa0;: passez-les, créez-les et combinez-les.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>Running on Qt %1.</source>
        <translation>Fonctionne avec Qt %1.</translation>
    </message>
    <message>
        <source>Tests and results are kept in c:\Test, which is this folder:</source>
        <translation>Les tests et les résultats sont conservés dans c:\Test, qui est ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Lisez-moi</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Ouvre la page d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>Fermer À propos</translation>
    </message>
    <message>
        <source>Closes this window; Enter and Escape do the same</source>
        <translation>Ferme cette fenêtre&#xa0;; Entrée et Échap font de même</translation>
    </message>
</context>
<context>
    <name>quorvin::app::CommandLine</name>
    <message>
        <source>--analyse needs a test&apos;s name and a file to write (and may take --all-attempts, --folder DIR)</source>
        <translation>--analyse demande le nom d&apos;un test et un fichier à écrire (et accepte --all-attempts, --folder DIR)</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1&#xa0;: ce dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1: not read as records: %2</source>
        <translation>%1&#xa0;: non lu comme relevés&#xa0;: %2</translation>
    </message>
    <message>
        <source>no finished record of the test %1 was found</source>
        <translation>aucun relevé terminé du test %1 n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>--screenshot needs a file name (and may take a window name)</source>
        <translation>--screenshot demande un nom de fichier (et accepte un nom de fenêtre)</translation>
    </message>
    <message>
        <source>--edit needs one test file</source>
        <translation>--edit demande un fichier de test</translation>
    </message>
    <message>
        <source>unknown argument: %1</source>
        <translation>argument inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>--export needs a format, a test and a file to write</source>
        <translation>--export demande un format, un test et un fichier à écrire</translation>
    </message>
    <message>
        <source>unknown export format: %1 (known: %2)</source>
        <translation>format d&apos;export inconnu&#xa0;: %1 (connus&#xa0;: %2)</translation>
    </message>
    <message>
        <source>--print needs a test and a PDF file (and may take --versions N, --seed S, --no-key)</source>
        <translation>--print demande un test et un fichier PDF (et accepte --versions N, --seed S, --no-key)</translation>
    </message>
    <message>
        <source>--versions takes a number from 1 to %1</source>
        <translation>--versions prend un nombre de 1 à %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number</source>
        <translation>--seed prend un nombre entier</translation>
    </message>
    <message>
        <source>quorvin: %1: no drive holds this file</source>
        <translation>quorvin: %1&#xa0;: aucun lecteur ne contient ce fichier</translation>
    </message>
    <message>
        <source>quorvin: %1: no question to import</source>
        <translation>quorvin: %1&#xa0;: aucune question à importer</translation>
    </message>
    <message>
        <source>quorvin: the test&apos;s name is empty once cleaned</source>
        <translation>quorvin: le nom du test est vide une fois nettoyé</translation>
    </message>
    <message>
        <source>quorvin: could not make %1</source>
        <translation>quorvin: impossible de créer %1</translation>
    </message>
    <message>
        <source>quorvin: %1 not written: %2</source>
        <translation>quorvin: %1 n&apos;a pas été écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>quorvin: note: a test needs at least %1 questions to be taken</source>
        <translation>quorvin: remarque&#xa0;: un test doit compter au moins %1 questions pour être passé</translation>
    </message>
    <message>
        <source>quorvin: question %1 left out: no wrong choice for it</source>
        <translation>quorvin: question %1 écartée faute de mauvais choix</translation>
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
        <translation>Usage&#xa0;: quorvin [--edit FILE | --screenshot FILE [WINDOW] | --import FILE [--name NAME] [--columns ROLES] [--header yes|no|auto] | --export FORMAT TEST OUT | --print TEST OUT.pdf [--versions N] [--seed S] [--no-key] | --analyse NAME OUT.csv [--all-attempts] [--folder DIR]... | --version | --help]

Quorvin&#xa0;: entraînez-vous avec des tests à choix multiples, créez des tests et combinez-les.

  --edit FILE                 démarrer avec l&apos;éditeur de tests ouvert sur le test FILE
  --screenshot FILE [WINDOW]  enregistrer une image d&apos;une fenêtre dans son état d&apos;ouverture
                              dans un fichier PNG, puis quitter (WINDOW&#xa0;: %1&#xa0;;
                              Quorvin, la fenêtre principale, si elle est omise)
  --import FILE [--name NAME]
                              créer un test dans c:\Test\Tests\NewTest avec les questions
                              d&apos;un fichier GIFT, Aiken, Moodle XML, kvtml ou texte délimité
                              (un numéro est ajouté à un nom déjà pris)&#xa0;; afficher ce qui
                              est écarté, puis le test écrit&#xa0;;
                              pour le texte délimité, après lui&#xa0;:
                              --columns ROLES  ce que contient chaque colonne, p. ex.
                              question,choice,choice,choice,key (rôles&#xa0;: question,
                              stationary, answer, wrong, choice, key, ignore)
                              --header yes|no|auto  si la ligne 1 nomme les colonnes
  --export FORMAT TEST OUT    écrire un test pour un autre programme&#xa0;; FORMAT&#xa0;: gift,
                              aiken, moodlexml ou tsv
  --print TEST OUT.pdf        écrire un sujet dans un fichier PDF&#xa0;; après lui&#xa0;:
                              --versions N  N versions, de 1 à 26 (par défaut 1)
                              --seed S      la même graine donne le même sujet
                              --no-key      omettre les corrigés
  --analyse NAME OUT.csv      écrire l&apos;analyse des items du test NAME (tel que ses
                              relevés le nomment) à partir des relevés sous c:\Test et
                              des dossiers ajoutés à la fenêtre des résultats&#xa0;; après lui&#xa0;:
                              --all-attempts  compter chaque tentative, pas seulement
                              la première de chaque élève
                              --folder DIR    lire en plus les relevés de DIR (cette fois)
                              sort avec le code 1 si aucun relevé terminé n&apos;est trouvé
  --version                   afficher la version et quitter
  --help                      afficher cette aide et quitter

Environnement&#xa0;:
  QUORVIN_DRIVE_C   le dossier qui tient lieu de lecteur c: (par défaut&#xa0;: votre dossier
                    personnel)&#xa0;; les tests se trouvent dans son dossier Test\Tests
</translation>
    </message>
    <message>
        <source>
Help page: %1
</source>
        <translation>
Page d&apos;aide&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Try &apos;quorvin --help&apos;.</source>
        <translation>Essayez «&#xa0;quorvin --help&#xa0;».</translation>
    </message>
    <message>
        <source>Saved a picture of %1 in %2</source>
        <translation>Image de %1 enregistrée dans %2</translation>
    </message>
    <message>
        <source>no window named %1 (known: %2)</source>
        <translation>aucune fenêtre nommée %1 (connues&#xa0;: %2)</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>--import needs a file (and may take --name NAME, --columns ROLE,... and --header yes|no|auto)</source>
        <translation>--import demande un fichier (et accepte --name NAME, --columns ROLE,... et --header yes|no|auto)</translation>
    </message>
    <message>
        <source>--columns takes roles separated by commas: %1</source>
        <translation>--columns prend des rôles séparés par des virgules&#xa0;: %1</translation>
    </message>
    <message>
        <source>--header takes yes, no or auto</source>
        <translation>--header prend yes, no ou auto</translation>
    </message>
</context>
<context>
    <name>quorvin::app::MainWindowKeys</name>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 sur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>quorvin::app::QuorvinWindow</name>
    <message>
        <source>Confirm %1</source>
        <translation>Valider %1</translation>
    </message>
    <message>
        <source>The exam is not finished. Leave it now?</source>
        <translation>L&apos;examen n&apos;est pas terminé. Le quitter maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Could not create the folder %1 (%2).</source>
        <translation>Impossible de créer le dossier %1 (%2).</translation>
    </message>
    <message>
        <source>Could not write the sample tests (%1).</source>
        <translation>Impossible d&apos;écrire les tests d&apos;exemple (%1).</translation>
    </message>
    <message>
        <source>Quorvin</source>
        <translation>Quorvin</translation>
    </message>
    <message>
        <source>Time is up: your answers were saved.</source>
        <translation>Le temps est écoulé&#xa0;: vos réponses ont été enregistrées.</translation>
    </message>
    <message>
        <source>The exam is not finished. Take another test?</source>
        <translation>L&apos;examen n&apos;est pas terminé. Passer un autre test&#xa0;?</translation>
    </message>
    <message>
        <source>Resumed %1: question %2 of %3.</source>
        <translation>%1 repris&#xa0;: question %2 sur %3.</translation>
    </message>
</context>
<context>
    <name>quorvin::authoring::TestCreatorWindow</name>
    <message>
        <source>%1 of 6 questions stored: a test needs at least 6 to be taken.</source>
        <translation>Questions mémorisées&#xa0;: %1 sur 6&#xa0;; un test doit en compter au moins 6 pour être passé.</translation>
    </message>
    <message>
        <source>The test was not saved: %1 (%2) could not be written: %3.</source>
        <translation>Le test n&apos;a pas été enregistré&#xa0;: impossible d&apos;écrire %1 (%2)&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>quorvin::combining::CombineTestsWindow</name>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>%1 is not a test</source>
        <translation>%1 n&apos;est pas un test</translation>
    </message>
    <message>
        <source>%1 ends before its end record</source>
        <translation>%1 s&apos;arrête avant sa ligne de fin</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Écartés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The combined test was not written to %1 (%2): %3.</source>
        <translation>Le test combiné n&apos;a pas été écrit dans %1 (%2)&#xa0;: %3.</translation>
    </message>
    <message>
        <source>1 question</source>
        <translation>1 question</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 questions</translation>
    </message>
    <message>
        <source>Combined test saved: %1, %2.</source>
        <translation>Test combiné enregistré&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <source>The tests have different exam settings, so the combined test has none.</source>
        <translation>Les tests ont des réglages d&apos;examen différents&#xa0;: le test combiné n&apos;en a donc aucun.</translation>
    </message>
    <message>
        <source>Start Combine</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Retirer la sélection</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Another?</source>
        <translation>Un autre&#xa0;?</translation>
    </message>
</context>
<context>
    <name>quorvin::editing::TestEditor</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>aucun test</translation>
    </message>
    <message>
        <source>Edit Test - %1%2</source>
        <translation>Modifier un test - %1%2</translation>
    </message>
    <message>
        <source> (changed)</source>
        <translation> (modifié)</translation>
    </message>
    <message>
        <source>%1 (%2 more to look at in the marked cells)</source>
        <translation>%1 (%2 de plus à examiner dans les cellules marquées)</translation>
    </message>
    <message>
        <source>Could not open %1 (%2).</source>
        <translation>Impossible d&apos;ouvrir %1 (%2).</translation>
    </message>
    <message>
        <source>%1 (%2) is not a test: nothing was opened.</source>
        <translation>%1 (%2) n&apos;est pas un test&#xa0;: rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>%1 was read only in part: reading stopped at line %2 (%3). It can be saved only under a new name (Save As).</source>
        <translation>%1 n&apos;a été lu qu&apos;en partie&#xa0;: la lecture s&apos;est arrêtée à la ligne %2 (%3). Il ne peut être enregistré que sous un nouveau nom (Enregistrer sous).</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Left out of %1: %2</source>
        <translation>Écartés de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>&#xa0;; et %1 de plus</translation>
    </message>
    <message>
        <source>Open a test to edit</source>
        <translation>Ouvrir un test à modifier</translation>
    </message>
    <message>
        <source>Tests (*.csv);;All files (*)</source>
        <translation>Tests (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 lies on no drive of the program.</source>
        <translation>%1 ne se trouve sur aucun lecteur du programme.</translation>
    </message>
    <message>
        <source>%1 was read only in part and is kept as it is: give the test another name to save it.</source>
        <translation>%1 n&apos;a été lu qu&apos;en partie et reste tel quel&#xa0;: donnez un autre nom au test pour l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Modifier un test</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with this test?</source>
        <translation>%1 existe déjà. Le remplacer par ce test&#xa0;?</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>impossible de créer le fichier</translation>
    </message>
    <message>
        <source>The test was not saved to %1 (%2): %3.</source>
        <translation>Le test n&apos;a pas été enregistré dans %1 (%2)&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>%1 enregistré (%2).</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in no cell of the test.</source>
        <translation>«&#xa0;%1&#xa0;» ne figure dans aucune cellule du test.</translation>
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
        <translation>Texte séparé par des tabulations (Anki, Quizlet)</translation>
    </message>
</context>
<context>
    <name>quorvin::exchange::Import</name>
    <message>
        <source>several right answers</source>
        <translation>plusieurs bonnes réponses</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice</source>
        <translation>la ligne ANSWER ne désigne aucun choix</translation>
    </message>
    <message>
        <source>fewer than two choices</source>
        <translation>moins de deux choix</translation>
    </message>
    <message>
        <source>a choice or ANSWER line without its question</source>
        <translation>une ligne de choix ou ANSWER sans sa question</translation>
    </message>
    <message>
        <source>no choices</source>
        <translation>aucun choix</translation>
    </message>
    <message>
        <source>no ANSWER line</source>
        <translation>pas de ligne ANSWER</translation>
    </message>
    <message>
        <source>two choices with the letter %1</source>
        <translation>deux choix avec la lettre %1</translation>
    </message>
    <message>
        <source>Column %1 is the key: each row&apos;s number or letter names its right answer among columns 2 to %2.</source>
        <translation>La colonne %1 est le corrigé&#xa0;: le numéro ou la lettre de chaque ligne désigne sa bonne réponse parmi les colonnes 2 à %2.</translation>
    </message>
    <message>
        <source>No key column: column %1 holds numbers or letters of answers, but so does column %2; column 2 is the answer.</source>
        <translation>Pas de colonne de corrigé&#xa0;: la colonne %1 contient des numéros ou des lettres de réponses, mais la colonne %2 aussi&#xa0;; la colonne 2 est la réponse.</translation>
    </message>
    <message>
        <source>No key column: column 2 is the answer, the columns after it its wrong answers.</source>
        <translation>Pas de colonne de corrigé&#xa0;: la colonne 2 est la réponse, les colonnes suivantes ses mauvaises réponses.</translation>
    </message>
    <message>
        <source>Column %1 (%2) is the key: each row&apos;s number or letter names its right answer among the %3 answer columns.</source>
        <translation>La colonne %1 (%2) est le corrigé&#xa0;: le numéro ou la lettre de chaque ligne désigne sa bonne réponse parmi les %3 colonnes de réponse.</translation>
    </message>
    <message>
        <source>No key column: column %1 (%2) is the answer.</source>
        <translation>Pas de colonne de corrigé&#xa0;: la colonne %1 (%2) est la réponse.</translation>
    </message>
    <message>
        <source>No key column, and no column is named as the answer.</source>
        <translation>Pas de colonne de corrigé, et aucune colonne n&apos;est nommée comme réponse.</translation>
    </message>
    <message>
        <source>no column is the question</source>
        <translation>aucune colonne n&apos;est la question</translation>
    </message>
    <message>
        <source>more than one key column</source>
        <translation>plus d&apos;une colonne de corrigé</translation>
    </message>
    <message>
        <source>a key column, but no choice column for it to name</source>
        <translation>une colonne de corrigé, mais aucune colonne de choix à désigner</translation>
    </message>
    <message>
        <source>both a key column and an answer column (a key names choice columns)</source>
        <translation>à la fois une colonne de corrigé et une colonne de réponse (un corrigé désigne des colonnes de choix)</translation>
    </message>
    <message>
        <source>no column is the answer</source>
        <translation>aucune colonne n&apos;est la réponse</translation>
    </message>
    <message>
        <source>Row 1 is a header: each of its cells names a column.</source>
        <translation>La ligne 1 est un en-tête&#xa0;: chacune de ses cellules nomme une colonne.</translation>
    </message>
    <message>
        <source>Row 1 is no header: &apos;%1&apos; names no column.</source>
        <translation>La ligne 1 n&apos;est pas un en-tête&#xa0;: «&#xa0;%1&#xa0;» ne nomme aucune colonne.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Row 1 is a header, as chosen.</source>
        <translation>La ligne 1 est un en-tête, comme choisi.</translation>
    </message>
    <message>
        <source>Row 1 is read as a question, as chosen.</source>
        <translation>La ligne 1 est lue comme une question, comme choisi.</translation>
    </message>
    <message>
        <source>The columns are taken as chosen.</source>
        <translation>Les colonnes sont prises comme choisi.</translation>
    </message>
    <message>
        <source>Columns: %1.</source>
        <translation>Colonnes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>no key: the key column is empty</source>
        <translation>pas de corrigé&#xa0;: la colonne de corrigé est vide</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; names no answer column</source>
        <translation>le corrigé «&#xa0;%1&#xa0;» ne désigne aucune colonne de réponse</translation>
    </message>
    <message>
        <source>Delimited text</source>
        <translation>Texte délimité</translation>
    </message>
    <message>
        <source>The columns cannot be read so: %1.</source>
        <translation>Les colonnes ne peuvent pas se lire ainsi&#xa0;: %1.</translation>
    </message>
    <message>
        <source>a quoted field without its closing quote</source>
        <translation>un champ entre guillemets sans son guillemet fermant</translation>
    </message>
    <message>
        <source>the question&apos;s name has no closing ::</source>
        <translation>le nom de la question n&apos;a pas de&#xa0;:: fermant</translation>
    </message>
    <message>
        <source>a description, not a question</source>
        <translation>une description, pas une question</translation>
    </message>
    <message>
        <source>an answer set { without its closing }</source>
        <translation>un ensemble de réponses { sans son } fermant</translation>
    </message>
    <message>
        <source>more than one answer set in braces</source>
        <translation>plus d&apos;un ensemble de réponses entre accolades</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>une question ouverte</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>une question numérique</translation>
    </message>
    <message>
        <source>text before the first answer&apos;s ~ or =</source>
        <translation>du texte avant le ~ ou le = de la première réponse</translation>
    </message>
    <message>
        <source>an answer weight that is not %n%</source>
        <translation>une pondération qui n&apos;est pas de la forme %n%</translation>
    </message>
    <message>
        <source>a matching answer without -&gt;</source>
        <translation>une réponse d&apos;appariement sans -&gt;</translation>
    </message>
    <message>
        <source>a matching question without pairs</source>
        <translation>une question d&apos;appariement sans paires</translation>
    </message>
    <message>
        <source>no answer with full credit</source>
        <translation>aucune réponse à crédit complet</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>pas de bonne réponse</translation>
    </message>
    <message>
        <source>%1 question</source>
        <translation>%1 question</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 questions</translation>
    </message>
    <message>
        <source>%1 (%2 repeated)</source>
        <translation>%1 (%2 répétées)</translation>
    </message>
    <message>
        <source>%1, none left out</source>
        <translation>%1, aucune écartée</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2 left out: %3</source>
        <translation>%1, %2 écartées&#xa0;: %3</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation>Le fichier n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <source>The file is broken XML.</source>
        <translation>Le fichier est du XML défectueux.</translation>
    </message>
    <message>
        <source>The file is XML of another kind (&lt;%1&gt;), neither Moodle XML nor kvtml.</source>
        <translation>Le fichier est du XML d&apos;une autre sorte (&lt;%1&gt;), ni Moodle XML ni kvtml.</translation>
    </message>
    <message>
        <source>The file is a test already; it needs no import.</source>
        <translation>Le fichier est déjà un test&#xa0;; il n&apos;a pas besoin d&apos;être importé.</translation>
    </message>
    <message>
        <source>The file looks like Aiken (it has ANSWER: lines), but Aiken writes each choice on a line of its own that begins with a capital letter, a full stop or a closing bracket and a blank (&quot;A. Paris&quot; or &quot;B) Rome&quot;), after the question and before its line &quot;ANSWER: A&quot;.</source>
        <translation>Le fichier ressemble à de l&apos;Aiken (il a des lignes ANSWER:), mais Aiken écrit chaque choix sur une ligne à part qui commence par une lettre majuscule, un point ou une parenthèse fermante, puis un espace («&#xa0;A. Paris&#xa0;» ou «&#xa0;B) Rome&#xa0;»), après la question et avant sa ligne «&#xa0;ANSWER: A&#xa0;».</translation>
    </message>
    <message>
        <source>The file is not XML, so it is neither Moodle XML nor kvtml.</source>
        <translation>Le fichier n&apos;est pas du XML&#xa0;: il n&apos;est donc ni Moodle XML ni kvtml.</translation>
    </message>
    <message>
        <source>The file is of a kind that cannot be imported: not GIFT, Aiken, Moodle XML, kvtml or delimited text.</source>
        <translation>Le fichier est d&apos;une sorte qui ne peut pas être importée&#xa0;: ni GIFT, ni Aiken, ni Moodle XML, ni kvtml, ni texte délimité.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>elements are nested too deeply</source>
        <translation>les éléments sont imbriqués trop profondément</translation>
    </message>
    <message>
        <source>The file is broken XML (line %1: %2).</source>
        <translation>Le fichier est du XML défectueux (ligne %1&#xa0;: %2).</translation>
    </message>
    <message>
        <source>The file holds no XML element.</source>
        <translation>Le fichier ne contient aucun élément XML.</translation>
    </message>
    <message>
        <source>reading stopped here: at most %1 questions are imported</source>
        <translation>la lecture s&apos;est arrêtée ici&#xa0;: %1 questions au plus sont importées</translation>
    </message>
    <message>
        <source>no question text</source>
        <translation>pas de texte de question</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>a text longer than %1 characters</source>
        <translation>un texte de plus de %1 caractères</translation>
    </message>
    <message>
        <source>a text that is only &apos;EOT&apos;, which ends a test</source>
        <translation>un texte qui n&apos;est que «&#xa0;EOT&#xa0;», ce qui termine un test</translation>
    </message>
    <message>
        <source>reading stopped here: at most %1 questions are listed as left out</source>
        <translation>la lecture s&apos;est arrêtée ici&#xa0;: %1 questions au plus sont listées comme écartées</translation>
    </message>
    <message>
        <source>no question (first column empty)</source>
        <translation>pas de question (première colonne vide)</translation>
    </message>
    <message>
        <source>no answer (second column empty)</source>
        <translation>pas de réponse (deuxième colonne vide)</translation>
    </message>
    <message>
        <source>The file is XML of another kind, not kvtml.</source>
        <translation>Le fichier est du XML d&apos;une autre sorte, pas du kvtml.</translation>
    </message>
    <message>
        <source>The file is kvtml of version &apos;%1&apos;; only version 2 is read.</source>
        <translation>Le fichier est du kvtml de version «&#xa0;%1&#xa0;»&#xa0;; seule la version 2 est lue.</translation>
    </message>
    <message>
        <source>a question without a type</source>
        <translation>une question sans type</translation>
    </message>
    <message>
        <source>a question of type &apos;%1&apos;</source>
        <translation>une question de type «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The file is XML of another kind, not Moodle XML.</source>
        <translation>Le fichier est du XML d&apos;une autre sorte, pas du Moodle XML.</translation>
    </message>
    <message>
        <source>&apos;&amp;%1;&apos; is no character name that HTML knows</source>
        <translation>«&#xa0;&amp;%1;&#xa0;» n&apos;est pas un nom de caractère que connaît le HTML</translation>
    </message>
</context>
<context>
    <name>quorvin::importing::ColumnRolesPanel</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Lead-in (stationary)</source>
        <translation>Amorce (partie fixe)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Key (number or letter)</source>
        <translation>Corrigé (numéro ou lettre)</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <translation>Colonnes du fichier</translation>
    </message>
    <message>
        <source>Whether the first row names the columns</source>
        <translation>Si la première ligne nomme les colonnes</translation>
    </message>
    <message>
        <source>Found from the file</source>
        <translation>Déduit du fichier</translation>
    </message>
    <message>
        <source>Yes, not imported</source>
        <translation>Oui, non importée</translation>
    </message>
    <message>
        <source>No, a question</source>
        <translation>Non, une question</translation>
    </message>
    <message>
        <source>First row is a &amp;header:</source>
        <translation>&amp;En-tête en première ligne&#xa0;:</translation>
    </message>
    <message>
        <source>What each column holds</source>
        <translation>Contenu de chaque colonne</translation>
    </message>
    <message>
        <source>How the columns were taken</source>
        <translation>Comment les colonnes ont été interprétées</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Column %1 (%2) holds</source>
        <translation>La colonne %1 (%2) contient</translation>
    </message>
</context>
<context>
    <name>quorvin::importing::ImportQuestionsWindow</name>
    <message>
        <source>Import Questions</source>
        <translation>Importer des questions</translation>
    </message>
    <message>
        <source>File to import</source>
        <translation>Fichier à importer</translation>
    </message>
    <message>
        <source>&amp;Choose File…</source>
        <translation>&amp;Choisir un fichier…</translation>
    </message>
    <message>
        <source>Choose a file of questions</source>
        <translation>Choisir un fichier de questions</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Contenu du fichier</translation>
    </message>
    <message>
        <source>Questions imported and items left out</source>
        <translation>Questions importées et éléments écartés</translation>
    </message>
    <message>
        <source>Questions to import</source>
        <translation>Questions à importer</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Left out, with line and reason</source>
        <translation>Éléments écartés, avec ligne et motif</translation>
    </message>
    <message>
        <source>&amp;Left out:</source>
        <translation>Écar&amp;tés&#xa0;:</translation>
    </message>
    <message>
        <source>Name of the new test</source>
        <translation>Nom du nouveau test</translation>
    </message>
    <message>
        <source>Test &amp;name:</source>
        <translation>&amp;Nom du test&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import the questions as a new test</source>
        <translation>Importer les questions comme nouveau test</translation>
    </message>
    <message>
        <source>&amp;Take It</source>
        <translation>&amp;Passer le test</translation>
    </message>
    <message>
        <source>Take the imported test</source>
        <translation>Passer le test importé</translation>
    </message>
    <message>
        <source>&amp;Edit It</source>
        <translation>&amp;Modifier le test</translation>
    </message>
    <message>
        <source>Open the imported test in the editor</source>
        <translation>Ouvrir le test importé dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Question files (*.gift *.txt *.xml *.kvtml *.csv *.tsv);;All files (*)</source>
        <translation>Fichiers de questions (*.gift *.txt *.xml *.kvtml *.csv *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Nothing to import from %1: %2</source>
        <translation>Rien à importer de %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s) to import</source>
        <translation>
            <numerusform>%1&#xa0;: %n question à importer</numerusform>
            <numerusform>%1&#xa0;: %n questions à importer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out</source>
        <translation>
            <numerusform>, %n écartée</numerusform>
            <numerusform>, %n écartées</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation>Mauvaise réponse %1</translation>
    </message>
    <message>
        <source>%1 (repeats %2)</source>
        <translation>%1 (répète %2)</translation>
    </message>
    <message>
        <source>A test name needs a character other than / \ : * ? &quot; &lt; &gt; | and the blank.</source>
        <translation>Un nom de test doit contenir un caractère autre que / \ : * ? &quot; &lt; &gt; | et l&apos;espace.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the imported test?</source>
        <translation>%1 existe déjà. Le remplacer par le test importé&#xa0;?</translation>
    </message>
    <message>
        <source>Type a name for the test.</source>
        <translation>Saisissez un nom pour le test.</translation>
    </message>
    <message>
        <source>Could not make the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Not imported: %1 is kept as it was.</source>
        <translation>Non importé&#xa0;: %1 reste tel quel.</translation>
    </message>
    <message>
        <source>The test was not written to %1: %2</source>
        <translation>Le test n&apos;a pas été écrit dans %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n question(s) into %1.</source>
        <translation>
            <numerusform>%n question importée dans %1.</numerusform>
            <numerusform>%n questions importées dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A test needs at least %1 questions to be taken.</source>
        <translation>Un test doit compter au moins %1 questions pour être passé.</translation>
    </message>
</context>
<context>
    <name>quorvin::ondemand</name>
    <message>
        <source>%1 belongs to another version of the program</source>
        <translation>%1 appartient à une autre version du programme</translation>
    </message>
    <message>
        <source>%1 was found in none of these folders: %2</source>
        <translation>%1 ne se trouve dans aucun de ces dossiers&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quorvin::picking::LoadTestFileWindow</name>
    <message>
        <source>%1 could not be read as a test.</source>
        <translation>%1 n&apos;a pas pu être lu comme un test.</translation>
    </message>
    <message>
        <source>%1 is not a test: its first field is not &quot;BOT&quot;.</source>
        <translation>%1 n&apos;est pas un test&#xa0;: son premier champ n&apos;est pas &quot;BOT&quot;.</translation>
    </message>
</context>
<context>
    <name>quorvin::platform::FileSystem</name>
    <message>
        <source>the name holds a character a file name may not hold</source>
        <translation>le nom contient un caractère interdit dans un nom de fichier</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>impossible de créer le fichier</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>impossible d&apos;ouvrir le fichier</translation>
    </message>
</context>
<context>
    <name>quorvin::printing::PrintTestDialog</name>
    <message>
        <source>Print Test: %1</source>
        <translation>Imprimer le test&#xa0;: %1</translation>
    </message>
    <message>
        <source>Print preview of a test paper</source>
        <translation>Aperçu avant impression du sujet</translation>
    </message>
    <message>
        <source>Number of versions</source>
        <translation>Nombre de versions</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versions&#xa0;:</translation>
    </message>
    <message>
        <source>Answer &amp;key</source>
        <translation>&amp;Corrigé</translation>
    </message>
    <message>
        <source>Print the answer key</source>
        <translation>Imprimer le corrigé</translation>
    </message>
    <message>
        <source>Paper options</source>
        <translation>Options du sujet</translation>
    </message>
</context>
<context>
    <name>quorvin::printing::TestPaper</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation>Corrigé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name: ________________________________    Date: ________________</source>
        <translation>Nom&#xa0;: ________________________________    Date&#xa0;: ________________</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::AttemptsModel</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ItemAnalysisView</name>
    <message>
        <source>Item analysis of the test</source>
        <translation>Analyse des items du test</translation>
    </message>
    <message>
        <source>The test&apos;s figures</source>
        <translation>Les chiffres du test</translation>
    </message>
    <message>
        <source>Count e&amp;very attempt</source>
        <translation>Compter &amp;chaque tentative</translation>
    </message>
    <message>
        <source>Count every attempt, not only each student&apos;s first</source>
        <translation>Compter chaque tentative, pas seulement la première de chaque élève</translation>
    </message>
    <message>
        <source>Export Anal&amp;ysis…</source>
        <translation>&amp;Exporter l&apos;analyse…</translation>
    </message>
    <message>
        <source>Write the item analysis to a file</source>
        <translation>Écrire l&apos;analyse des items dans un fichier</translation>
    </message>
    <message>
        <source>Items of the test</source>
        <translation>Items du test</translation>
    </message>
    <message>
        <source>Double-click an item to open the test at that question.</source>
        <translation>Double-cliquez sur un item pour ouvrir le test à cette question.</translation>
    </message>
    <message>
        <source>Facility and discrimination of each item</source>
        <translation>Facilité et discrimination de chaque item</translation>
    </message>
    <message>
        <source>Choices of the selected item</source>
        <translation>Choix de l&apos;item sélectionné</translation>
    </message>
    <message>
        <source>Chart of the items and choices of the selected item</source>
        <translation>Graphique des items et des choix de l&apos;item sélectionné</translation>
    </message>
    <message>
        <source>Items, their chart and the selected item&apos;s choices</source>
        <translation>Les items, leur graphique et les choix de l&apos;item sélectionné</translation>
    </message>
    <message>
        <source>none</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Select an attempt at a test to analyse its questions.</source>
        <translation>Sélectionnez une tentative à un test pour en analyser les questions.</translation>
    </message>
    <message>
        <source>%1: no finished attempt to analyse.</source>
        <translation>%1&#xa0;: aucune tentative terminée à analyser.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n attempt(s); mean %2 %, median %3 %, standard deviation %4 %; internal consistency %5 %, error ratio %6 %, standard error %7 %.</source>
        <translation>
            <numerusform>%1&#xa0;: %n tentative&#xa0;; moyenne %2 %, médiane %3 %, écart type %4 % ; cohérence interne %5 %, taux d&apos;erreur %6 %, erreur type %7 %.</numerusform>
            <numerusform>%1&#xa0;: %n tentatives&#xa0;; moyenne %2 %, médiane %3 %, écart type %4 % ; cohérence interne %5 %, taux d&apos;erreur %6 %, erreur type %7 %.</numerusform>
        </translation>
    </message>
    <message>
        <source>Facility and discrimination of each item (%)</source>
        <translation>Facilité et discrimination de chaque item (%)</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilité</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Indice de discrimination</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Item %1 is no question of a test named %2 beside its records, so it cannot be opened.</source>
        <translation>L&apos;item %1 n&apos;est la question d&apos;aucun test nommé %2 à côté de ses relevés&#xa0;; il ne peut donc pas être ouvert.</translation>
    </message>
    <message>
        <source>The analysis was not written to %1 (%2).</source>
        <translation>L&apos;analyse n&apos;a pas été écrite dans %1 (%2).</translation>
    </message>
    <message>
        <source>Wrote the analysis of %1 to %2.</source>
        <translation>Analyse de %1 écrite dans %2.</translation>
    </message>
    <message>
        <source>Export Analysis</source>
        <translation>Exporter l&apos;analyse</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>The item chart cannot be shown: %1</source>
        <translation>Le graphique des items ne peut pas être affiché&#xa0;: %1</translation>
    </message>
    <message>
        <source>Why the chart of the items is missing</source>
        <translation>Pourquoi le graphique des items manque</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::RecordsReading</name>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ResultsBrowser</name>
    <message>
        <source>Results and Progress</source>
        <translation>Résultats et progrès</translation>
    </message>
    <message>
        <source>Show the attempts of</source>
        <translation>Afficher les tentatives de</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Tous les élèves</translation>
    </message>
    <message>
        <source>Show the attempts at</source>
        <translation>Afficher les tentatives au test</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Tous les tests</translation>
    </message>
    <message>
        <source>Search the attempts</source>
        <translation>Rechercher dans les tentatives</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Add a folder of results records</source>
        <translation>Ajouter un dossier de relevés de résultats</translation>
    </message>
    <message>
        <source>&amp;Forget Added Folders</source>
        <translation>&amp;Oublier les dossiers ajoutés</translation>
    </message>
    <message>
        <source>Forget the added folders</source>
        <translation>Oublier les dossiers ajoutés</translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation>&amp;Relire</translation>
    </message>
    <message>
        <source>Read the records again</source>
        <translation>Relire les relevés</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>Élè&amp;ve&#xa0;:</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Test&#xa0;:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Attempts list</source>
        <translation>Liste des tentatives</translation>
    </message>
    <message>
        <source>Missed questions</source>
        <translation>Questions manquées</translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation>Partie fixe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Posée</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manquée</translation>
    </message>
    <message>
        <source>Share Missed</source>
        <translation>Part manquée</translation>
    </message>
    <message>
        <source>Rows of the selected record</source>
        <translation>Lignes du relevé sélectionné</translation>
    </message>
    <message>
        <source>Progress views</source>
        <translation>Vues de progression</translation>
    </message>
    <message>
        <source>Score &amp;Chart</source>
        <translation>&amp;Graphique des scores</translation>
    </message>
    <message>
        <source>&amp;Missed Questions</source>
        <translation>&amp;Questions manquées</translation>
    </message>
    <message>
        <source>Record &amp;Rows</source>
        <translation>Lig&amp;nes du relevé</translation>
    </message>
    <message>
        <source>&amp;Item Analysis</source>
        <translation>Analyse des &amp;items</translation>
    </message>
    <message>
        <source>Attempts and the views of the selected attempt</source>
        <translation>Les tentatives et les vues de la tentative sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Practise Missed Questions</source>
        <translation>&amp;S&apos;entraîner aux questions manquées</translation>
    </message>
    <message>
        <source>Write a practice test of the selected record&apos;s missed questions</source>
        <translation>Écrire un test d&apos;entraînement avec les questions manquées du relevé sélectionné</translation>
    </message>
    <message>
        <source>&amp;Export Summary</source>
        <translation>E&amp;xporter le résumé</translation>
    </message>
    <message>
        <source>Write the attempts shown to a summary file</source>
        <translation>Écrire les tentatives affichées dans un fichier de résumé</translation>
    </message>
    <message>
        <source>Reading records</source>
        <translation>Lecture des relevés</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v fichiers sur %m</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Add a Folder of Results</source>
        <translation>Ajouter un dossier de résultats</translation>
    </message>
    <message>
        <source>Reading records…</source>
        <translation>Lecture des relevés…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Reading records… %n read so far.</source>
        <translation>
            <numerusform>Lecture des relevés… %n lu jusqu&apos;ici.</numerusform>
            <numerusform>Lecture des relevés… %n lus jusqu&apos;ici.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) read.</source>
        <translation>
            <numerusform>%n relevé lu.</numerusform>
            <numerusform>%n relevés lus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) with no test and no question passed over.</source>
        <translation>
            <numerusform>%n relevé sans test ni question ignoré.</numerusform>
            <numerusform>%n relevés sans test ni question ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n autre</numerusform>
            <numerusform>%n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read as records: %1.</source>
        <translation>Non lus comme relevés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>(unreadable)</source>
        <translation>(illisible)</translation>
    </message>
    <message>
        <source>Written before texts holding a comma were quoted: the texts of this row cannot be told apart.</source>
        <translation>Écrit avant que les textes contenant une virgule soient mis entre guillemets&#xa0;: les textes de cette ligne ne peuvent pas être distingués.</translation>
    </message>
    <message numerus="yes">
        <source>A practice test needs six questions; this record holds %n.</source>
        <translation>
            <numerusform>Un test d&apos;entraînement demande six questions&#xa0;; ce relevé en contient %n.</numerusform>
            <numerusform>Un test d&apos;entraînement demande six questions&#xa0;; ce relevé en contient %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The practice test was not written to %1 (%2).</source>
        <translation>Le test d&apos;entraînement n&apos;a pas été écrit dans %1 (%2).</translation>
    </message>
    <message>
        <source>Wrote the practice test %1.</source>
        <translation>Test d&apos;entraînement %1 écrit.</translation>
    </message>
    <message>
        <source>The summary was not written to %1 (%2).</source>
        <translation>Le résumé n&apos;a pas été écrit dans %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Wrote the summary of %n attempt(s) to %1.</source>
        <translation>
            <numerusform>Résumé de %n tentative écrit dans %1.</numerusform>
            <numerusform>Résumé de %n tentatives écrit dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score chart cannot be shown: %1</source>
        <translation>Le graphique des scores ne peut pas être affiché&#xa0;: %1</translation>
    </message>
    <message>
        <source>Why the chart of the scores is missing</source>
        <translation>Pourquoi le graphique des scores manque</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ResumeTest</name>
    <message>
        <source>Resume Test</source>
        <translation>Reprendre un test</translation>
    </message>
    <message>
        <source>&amp;Unfinished tests, newest first:</source>
        <translation>Tests &amp;inachevés, du plus récent au plus ancien&#xa0;:</translation>
    </message>
    <message>
        <source>Unfinished tests list</source>
        <translation>Liste des tests inachevés</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Resume the selected test</source>
        <translation>Reprendre le test sélectionné</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>No unfinished tests were found under %1.</source>
        <translation>Aucun test inachevé n&apos;a été trouvé dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n unfinished test(s) found.</source>
        <translation>
            <numerusform>%n test inachevé trouvé.</numerusform>
            <numerusform>%n tests inachevés trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>(no test name)</source>
        <translation>(sans nom de test)</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>no score yet</source>
        <translation>pas encore de score</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 answered - %5</source>
        <translation>%1 - %2 - %3 - %4 traitées - %5</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4</source>
        <translation>%1 - %2 - %3 - %4</translation>
    </message>
    <message>
        <source>cannot be resumed: %1</source>
        <translation>ne peut pas être repris&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select an unfinished test to resume.</source>
        <translation>Sélectionnez un test inachevé à reprendre.</translation>
    </message>
    <message>
        <source>%1 cannot be resumed: %2.</source>
        <translation>%1 ne peut pas être repris&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ScoreChart</name>
    <message>
        <source>Scores over time</source>
        <translation>Scores dans le temps</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Score %</translation>
    </message>
    <message>
        <source>Select an attempt or a test</source>
        <translation>Sélectionnez une tentative ou un test</translation>
    </message>
    <message>
        <source> (the first %1 of %2 students)</source>
        <translation> (les %1 premiers élèves sur %2)</translation>
    </message>
</context>
<context>
    <name>quorvin::results</name>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Traitées</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(pas de réponse)</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>The results were not saved to %1 (%2).</source>
        <translation>Les résultats n&apos;ont pas été enregistrés dans %1 (%2).</translation>
    </message>
    <message>
        <source>Results saved: %1</source>
        <translation>Résultats enregistrés&#xa0;: %1</translation>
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
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Moyenne %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Médiane %</translation>
    </message>
    <message>
        <source>Standard deviation %</source>
        <translation>Écart type %</translation>
    </message>
    <message>
        <source>Coefficient of internal consistency %</source>
        <translation>Coefficient de cohérence interne %</translation>
    </message>
    <message>
        <source>Error ratio %</source>
        <translation>Taux d&apos;erreur %</translation>
    </message>
    <message>
        <source>Standard error %</source>
        <translation>Erreur type %</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation>Partie fixe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Facility %</source>
        <translation>Facilité %</translation>
    </message>
    <message>
        <source>Discrimination index %</source>
        <translation>Indice de discrimination %</translation>
    </message>
    <message>
        <source>Discriminative efficiency %</source>
        <translation>Efficacité discriminante %</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Times shown</source>
        <translation>Fois affichée</translation>
    </message>
    <message>
        <source>Times chosen</source>
        <translation>Fois choisie</translation>
    </message>
    <message>
        <source>Chosen %</source>
        <translation>Choisie %</translation>
    </message>
    <message>
        <source>Chosen when shown %</source>
        <translation>Choisie si affichée %</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>quorvin::results::ResultsReader</name>
    <message>
        <source>cut short</source>
        <translation>tronqué</translation>
    </message>
    <message>
        <source>no header line after BOR</source>
        <translation>pas de ligne d&apos;en-tête après BOR</translation>
    </message>
    <message>
        <source>lines that belong to no record (no BOR)</source>
        <translation>des lignes qui n&apos;appartiennent à aucun relevé (pas de BOR)</translation>
    </message>
    <message>
        <source>cut short (no EOR)</source>
        <translation>tronqué (sans EOR)</translation>
    </message>
    <message>
        <source>a record without EOR</source>
        <translation>un relevé sans EOR</translation>
    </message>
    <message>
        <source>a row without ten fields</source>
        <translation>une ligne qui n&apos;a pas dix champs</translation>
    </message>
    <message>
        <source>a first line without five fields</source>
        <translation>une première ligne qui n&apos;a pas cinq champs</translation>
    </message>
    <message>
        <source>a score that is not a number</source>
        <translation>un score qui n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>a date and time that is not a date</source>
        <translation>une date et heure qui n&apos;est pas une date</translation>
    </message>
</context>
<context>
    <name>quorvin::results::ResumableRun</name>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>a row does not read as ten fields</source>
        <translation>une ligne ne se lit pas en dix champs</translation>
    </message>
    <message>
        <source>it has no unanswered question</source>
        <translation>il n&apos;a aucune question sans réponse</translation>
    </message>
    <message>
        <source>it has answers after an unanswered question</source>
        <translation>il a des réponses après une question sans réponse</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
</context>
<context>
    <name>quorvin::results::RunJournal</name>
    <message>
        <source>its record cannot be read (%1)</source>
        <translation>son relevé ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>its record is not a finished record</source>
        <translation>son relevé n&apos;est pas un relevé terminé</translation>
    </message>
    <message>
        <source>its record&apos;s stamp is not the one it names</source>
        <translation>l&apos;horodatage de son relevé n&apos;est pas celui qu&apos;il indique</translation>
    </message>
    <message>
        <source>it holds more than one record</source>
        <translation>il contient plus d&apos;un relevé</translation>
    </message>
    <message>
        <source>it holds %1 unfinished records, not one</source>
        <translation>il contient %1 relevés inachevés, et non un seul</translation>
    </message>
    <message>
        <source>it is no run journal</source>
        <translation>ce n&apos;est pas un journal de passation</translation>
    </message>
    <message>
        <source>it is written in another format (%1)</source>
        <translation>il est écrit dans un autre format (%1)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it ends before its record</source>
        <translation>il s&apos;arrête avant son relevé</translation>
    </message>
    <message>
        <source>a line is no key and value: %1</source>
        <translation>une ligne n&apos;est pas une paire clé-valeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>the key %1 comes twice</source>
        <translation>la clé %1 apparaît deux fois</translation>
    </message>
    <message>
        <source>the key %1 is unknown</source>
        <translation>la clé %1 est inconnue</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>la clé %1 manque</translation>
    </message>
    <message>
        <source>%1 is no time limit</source>
        <translation>%1 n&apos;est pas une durée limite</translation>
    </message>
    <message>
        <source>%1 is no number of questions</source>
        <translation>%1 n&apos;est pas un nombre de questions</translation>
    </message>
    <message>
        <source>%1 is neither 0 nor 1</source>
        <translation>%1 n&apos;est ni 0 ni 1</translation>
    </message>
    <message>
        <source>%1 is no number of seconds left</source>
        <translation>%1 n&apos;est pas un nombre de secondes restantes</translation>
    </message>
    <message>
        <source>%1 is no phase of a run</source>
        <translation>%1 n&apos;est pas une phase de passation</translation>
    </message>
    <message>
        <source>the key %1 belongs to a finishing run</source>
        <translation>la clé %1 appartient à une passation qui se termine</translation>
    </message>
    <message>
        <source>it names no results file</source>
        <translation>il n&apos;indique aucun fichier de résultats</translation>
    </message>
    <message>
        <source>its record is cut short</source>
        <translation>son relevé est tronqué</translation>
    </message>
</context>
<context>
    <name>quorvin::results::RunJournalStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>quorvin::results::StoredRecord</name>
    <message>
        <source>Question #</source>
        <translation>N° de question</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation>Partie fixe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Answer Chosen</source>
        <translation>Réponse choisie</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>Choix 1</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>Choix 2</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>Choix 3</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>Choix 4</translation>
    </message>
</context>
<context>
    <name>quorvin::taking::ExamTimeLeft</name>
    <message>
        <source>1 minute left.</source>
        <translation>Il reste 1 minute.</translation>
    </message>
    <message>
        <source>%1 minutes left.</source>
        <translation>Il reste %1 minutes.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Reste %1</translation>
    </message>
</context>
<context>
    <name>quorvin::taking::RunJournalKeeper</name>
    <message>
        <source>The run journal %1 cannot be read (%2) nor moved aside (%3).</source>
        <translation>Le journal de passation %1 ne peut être ni lu (%2) ni mis de côté (%3).</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be read (%2); it was moved to %3.</source>
        <translation>Le journal de passation %1 ne peut pas être lu (%2)&#xa0;; il a été déplacé vers %3.</translation>
    </message>
    <message>
        <source>The results of an interrupted test were not saved to %1 (%2).</source>
        <translation>Les résultats d&apos;un test interrompu n&apos;ont pas été enregistrés dans %1 (%2).</translation>
    </message>
    <message>
        <source>Results saved: %1</source>
        <translation>Résultats enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>A test was interrupted at question %1 of %2: %3, %4. File -&gt; Resume Test continues it.</source>
        <translation>Un test a été interrompu à la question %1 sur %2&#xa0;: %3, %4. Fichier -&gt; Reprendre un test le poursuit.</translation>
    </message>
    <message>
        <source>The run journal %1 was not written (%2).</source>
        <translation>Le journal de passation %1 n&apos;a pas été écrit (%2).</translation>
    </message>
    <message>
        <source>The run journal %1 could not be removed.</source>
        <translation>Le journal de passation %1 n&apos;a pas pu être supprimé.</translation>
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
        <translation>%1&#xa0;: aucun lecteur ne contient ce fichier.</translation>
    </message>
</context>
<context>
    <name>quorvin::ui::AccessibleNames</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quorvin::ui::HelpViewer</name>
    <message>
        <source>Quorvin Help</source>
        <translation>Aide de Quorvin</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
<context>
    <name>quorvin::ui::StatusNote</name>
    <message>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
</context>
</TS>
