<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New test name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the combined test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the highlighted test from the list; after a combine, starts another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combines the listed tests once a name is typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests to combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests added so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or Space adds the current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>The desktop could not open the help page; it is shown in Quorvin Help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the help page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrow keys choose another drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter opens the current folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or Space picks the current test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be exported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Test As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 as %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; left out, as no wrong choice was found for them: question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be printed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <source>Edit question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the test name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer only the answers of question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer other answers in question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the exam settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked: the question offers only its answer and its wrong answers, as a true/false question does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluid part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuorvinWindow</name>
    <message>
        <source>Quorvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock, refreshed once a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answers and questions answered so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks the questions in the order of the test file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks the questions in a random order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your name here, then choose Take Test in the File menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes and seconds left of the exam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left of the exam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question lead-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fixed part of the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The varying part of the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger lead-in text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller lead-in text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger question text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller question text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger choice text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align choices left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align choices right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides the buttons that change the size and alignment of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to hide form controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 1 picks this choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 2 picks this choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 3 picks this choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 4 picks this choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller choice text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the next question; Enter presses it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores the picked choice; Enter presses it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review: the question before; the Left key does the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next question in review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review: the question after; the Right key does the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease time delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Time Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds before the next question comes by itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase time delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Time Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded test file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare folder list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests Location =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results Location =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Test…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Questions…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp&amp;ort Test…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Test…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res&amp;ume Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Results…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestCreatorWindow</name>
    <message>
        <source>Test Creator for Quorvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder  )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new test; Enter moves to the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b.)  Stationary Part of Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c.)  Fluid Part of Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-use the stationary part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When ticked, the stationary part stays for the next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fixed lead-in, such as The Capital of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The varying part, such as Alabama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d.)  Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer to the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter stores the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored question numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored stationary parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored fluid parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stores the question and starts the next one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the stored questions as a new test and closes the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestEditorWindow</name>
    <message>
        <source>Edit Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name in the test&apos;s header; a changed name is saved without the characters \ / : * ? &quot; &lt; &gt; | and blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the test is given as an exam; nothing set, it is taken as any other test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exam time limit in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole minutes from 1 to 600; None (0) for no time limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions drawn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exam questions drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many of the test&apos;s questions are drawn for each run, at least 6; All (0) asks every question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Marks at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exam marks at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked: no mark, score or right answer is shown until the run ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds an empty question after the current one (Insert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the current question (Ctrl+Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the current question up by one (Alt+Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the current question down by one (Alt+Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the test over the file it was read from (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter finds the next cell holding this text; Escape closes the find bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finds the next cell holding the text (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per question: number, stationary part, fluid part, answer and the given wrong answers. Enter or F2 edits a cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestProblems</name>
    <message>
        <source>Question %1 has no answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 is the same as question %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wrong answer of question %1 is its answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wrong answer of question %1 stands twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test name holds a double quote; it is saved as a single quote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 holds a double quote; it is saved as a single quote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test needs at least %1 questions to be taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 is to offer only its answer and wrong answers, but it has no wrong answer; it is saved with open choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exam draws %1 questions; it can draw from %2 up to the test&apos;s questions. It is saved without the draw.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::Program</name>
    <message>
        <source>New test saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumed the interrupted test: question %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies on no drive of the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::app::AboutWindow</name>
    <message>
        <source>About Quorvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise with multiple-choice tests: take them, make them and combine them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running on Qt %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests and results are kept in c:\Test, which is this folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window; Enter and Escape do the same</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::app::MainWindowKeys</name>
    <message>
        <source>%1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::app::QuorvinWindow</name>
    <message>
        <source>Confirm %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exam is not finished. Leave it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the sample tests (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time is up: your answers were saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exam is not finished. Take another test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumed %1: question %2 of %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::authoring::TestCreatorWindow</name>
    <message>
        <source>%1 of 6 questions stored: a test needs at least 6 to be taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test was not saved: %1 (%2) could not be written: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::combining::CombineTestsWindow</name>
    <message>
        <source>%1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ends before its end record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The combined test was not written to %1 (%2): %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined test saved: %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests have different exam settings, so the combined test has none.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::editing::TestEditor</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Test - %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (changed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 more to look at in the marked cells)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) is not a test: nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was read only in part: reading stopped at line %2 (%3). It can be saved only under a new name (Save As).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a test to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies on no drive of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was read only in part and is kept as it is: give the test another name to save it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with this test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test was not saved to %1 (%2): %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in no cell of the test.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::importing::ColumnRolesPanel</name>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead-in (stationary)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key (number or letter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the first row names the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found from the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, not imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First row is a &amp;header:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each column holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the columns were taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1 (%2) holds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::importing::ImportQuestionsWindow</name>
    <message>
        <source>Import Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file of questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions imported and items left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out, with line and reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the questions as a new test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Take It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the imported test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the imported test in the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question files (*.gift *.txt *.xml *.kvtml *.csv *.tsv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to import from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s) to import</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (repeats %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test name needs a character other than / \ : * ? &quot; &lt; &gt; | and the blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the imported test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name for the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported: %1 is kept as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test was not written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %n question(s) into %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A test needs at least %1 questions to be taken.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::picking::LoadTestFileWindow</name>
    <message>
        <source>%1 could not be read as a test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a test: its first field is not &quot;BOT&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::printing::PrintTestDialog</name>
    <message>
        <source>Print Test: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print preview of a test paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer &amp;key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::progress::AttemptsModel</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ItemAnalysisView</name>
    <message>
        <source>Item analysis of the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test&apos;s figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count e&amp;very attempt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count every attempt, not only each student&apos;s first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Anal&amp;ysis…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the item analysis to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items of the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click an item to open the test at that question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facility and discrimination of each item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices of the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the items and choices of the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items, their chart and the selected item&apos;s choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an attempt at a test to analyse its questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no finished attempt to analyse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n attempt(s); mean %2 %, median %3 %, standard deviation %4 %; internal consistency %5 %, error ratio %6 %, standard error %7 %.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Facility and discrimination of each item (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 is no question of a test named %2 beside its records, so it cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The analysis was not written to %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote the analysis of %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::progress::RecordsReading</name>
    <message>
        <source>cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ResultsBrowser</name>
    <message>
        <source>Results and Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the attempts of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the attempts at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a folder of results records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forget Added Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget the added folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the records again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempts list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows of the selected record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score &amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Missed Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Item Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempts and the views of the selected attempt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practise Missed Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a practice test of the selected record&apos;s missed questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the attempts shown to a summary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Folder of Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading records…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Reading records… %n read so far.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) with no test and no question passed over.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not read as records: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unreadable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written before texts holding a comma were quoted: the texts of this row cannot be told apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A practice test needs six questions; this record holds %n.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The practice test was not written to %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote the practice test %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary was not written to %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Wrote the summary of %n attempt(s) to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ResumeTest</name>
    <message>
        <source>Resume Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unfinished tests, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfinished tests list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the selected test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No unfinished tests were found under %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n unfinished test(s) found.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(no test name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no score yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 answered - %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be resumed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an unfinished test to resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be resumed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ScoreChart</name>
    <message>
        <source>Scores over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an attempt or a test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the first %1 of %2 students)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::results</name>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - practice for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results were not saved to %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::results::ResultsReader</name>
    <message>
        <source>cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no header line after BOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines that belong to no record (no BOR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut short (no EOR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record without EOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a row without ten fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a first line without five fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a score that is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a date and time that is not a date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::results::ResumableRun</name>
    <message>
        <source>it is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a row does not read as ten fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no unanswered question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has answers after an unanswered question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::results::RunJournal</name>
    <message>
        <source>its record cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its record is not a finished record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its record&apos;s stamp is not the one it names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds more than one record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1 unfinished records, not one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no run journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is written in another format (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends before its record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line is no key and value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 comes twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no time limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no number of questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither 0 nor 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no number of seconds left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no phase of a run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 belongs to a finishing run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no results file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its record is cut short</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::results::RunJournalStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::taking::ExamTimeLeft</name>
    <message>
        <source>1 minute left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::taking::RunJournalKeeper</name>
    <message>
        <source>The run journal %1 cannot be read (%2) nor moved aside (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run journal %1 cannot be read (%2); it was moved to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results of an interrupted test were not saved to %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test was interrupted at question %1 of %2: %3, %4. File -&gt; Resume Test continues it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run journal %1 was not written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run journal %1 could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::ui</name>
    <message>
        <source>Tests (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no drive holds this file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::ui::HelpViewer</name>
    <message>
        <source>Quorvin Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvin::ui::StatusNote</name>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
