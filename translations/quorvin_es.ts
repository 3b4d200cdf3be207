<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>Combinar pruebas</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>Nueva prueba</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder )</source>
        <translation>( se guarda en &quot;c:\Test\Tests\NewTest&quot; )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( caracteres no permitidos:   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>Nombre de la nueva prueba</translation>
    </message>
    <message>
        <source>Name of the combined test</source>
        <translation>Nombre de la prueba combinada</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Total preguntas :</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>Total de preguntas</translation>
    </message>
    <message>
        <source>Remove selected test</source>
        <translation>Quitar la prueba seleccionada</translation>
    </message>
    <message>
        <source>Removes the highlighted test from the list; after a combine, starts another</source>
        <translation>Quita de la lista la prueba resaltada; después de combinar, empieza otra combinación</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Combines the listed tests once a name is typed</source>
        <translation>Combina las pruebas de la lista en cuanto se escribe un nombre</translation>
    </message>
    <message>
        <source>Tests to combine</source>
        <translation>Pruebas para combinar</translation>
    </message>
    <message>
        <source>The tests added so far</source>
        <translation>Las pruebas añadidas hasta ahora</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Archivos de prueba (*.csv)</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Archivos de prueba</translation>
    </message>
    <message>
        <source>Enter or Space adds the current file</source>
        <translation>Intro o Espacio añade el archivo actual</translation>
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
        <translation>&quot;%1&quot; no es una configuración de examen de este programa</translation>
    </message>
    <message>
        <source>the %1 setting takes one value</source>
        <translation>la configuración %1 admite un solo valor</translation>
    </message>
    <message>
        <source>the %1 setting is given twice</source>
        <translation>la configuración %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the Feedback setting is &quot;%1&quot;, not AtEnd</source>
        <translation>la configuración Feedback es &quot;%1&quot;, no AtEnd</translation>
    </message>
    <message>
        <source>a time limit of &quot;%1&quot; minutes is not a whole number from %2 to %3</source>
        <translation>un tiempo límite de &quot;%1&quot; minutos no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; questions drawn is not a whole number</source>
        <translation>&quot;%1&quot; preguntas sorteadas no es un número entero</translation>
    </message>
    <message>
        <source>%1 questions drawn are fewer than the %2 a test needs</source>
        <translation>%1 preguntas sorteadas son menos de las %2 que necesita una prueba</translation>
    </message>
    <message>
        <source>%1 questions cannot be drawn from the test&apos;s %2</source>
        <translation>no se pueden sortear %1 preguntas de las %2 de la prueba</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 of %2 questions</source>
        <translation>%1 de %2 preguntas</translation>
    </message>
    <message>
        <source>marks at the end</source>
        <translation>corrección al final</translation>
    </message>
    <message>
        <source>Exam: %1</source>
        <translation>Examen: %1</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>The desktop could not open the help page; it is shown in Quorvin Help.</source>
        <translation>El escritorio no pudo abrir la página de ayuda; se muestra en la Ayuda de Quorvin.</translation>
    </message>
    <message>
        <source>Could not open the help page.</source>
        <translation>No se pudo abrir la página de ayuda.</translation>
    </message>
</context>
<context>
    <name>LoadTest</name>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Left out of %1: %2; and %3 more.</source>
        <translation>Omitido de %1: %2; y %3 más.</translation>
    </message>
    <message>
        <source>Left out of %1: %2.</source>
        <translation>Omitido de %1: %2.</translation>
    </message>
    <message>
        <source>No test file is picked.</source>
        <translation>No se ha elegido ningún archivo de prueba.</translation>
    </message>
    <message>
        <source>Could not open the test file %1 (%2).</source>
        <translation>No se pudo abrir el archivo de prueba %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 (%2) is no longer a test.</source>
        <translation>El archivo %1 (%2) ya no es una prueba.</translation>
    </message>
    <message>
        <source>The file %1 (%2) is not a complete test.</source>
        <translation>El archivo %1 (%2) no es una prueba completa.</translation>
    </message>
    <message>
        <source>The test %1 (%2) has %3 question; a test needs at least 6 to be taken. It was not loaded.</source>
        <translation>La prueba %1 (%2) tiene %3 pregunta; una prueba necesita al menos 6 para poder hacerse. No se cargó.</translation>
    </message>
    <message>
        <source>The test %1 (%2) has %3 questions; a test needs at least 6 to be taken. It was not loaded.</source>
        <translation>La prueba %1 (%2) tiene %3 preguntas; una prueba necesita al menos 6 para poder hacerse. No se cargó.</translation>
    </message>
    <message>
        <source>The draw of %1 questions is left out: only the first %2 of the file&apos;s %3 questions are taken.</source>
        <translation>Se omite el sorteo de %1 preguntas: solo se toman las %2 primeras de las %3 preguntas del archivo.</translation>
    </message>
    <message>
        <source>Only the first %1 of the file&apos;s %2 questions are taken.</source>
        <translation>Solo se toman las %1 primeras de las %2 preguntas del archivo.</translation>
    </message>
</context>
<context>
    <name>LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>Cargar archivo de prueba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>IMPORTANTE</translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation>Se perderá la prueba en curso.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>The arrow keys choose another drive</source>
        <translation>Las flechas eligen otra unidad</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Enter opens the current folder</source>
        <translation>Intro abre la carpeta actual</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Archivos de prueba (*.csv)</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Archivos de prueba</translation>
    </message>
    <message>
        <source>Enter or Space picks the current test</source>
        <translation>Intro o Espacio elige la prueba actual</translation>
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
        <translation>Exportar prueba</translation>
    </message>
    <message>
        <source>%1 cannot be exported: %2</source>
        <translation>%1 no se puede exportar: %2</translation>
    </message>
    <message>
        <source>Export Test As</source>
        <translation>Exportar prueba como</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 no se escribió: %2</translation>
    </message>
    <message>
        <source>Exported %1 as %2 to %3</source>
        <translation>Se exportó %1 como %2 en %3</translation>
    </message>
    <message>
        <source>; left out, as no wrong choice was found for them: question %1</source>
        <translation>; omitidas por no tener ninguna respuesta incorrecta: pregunta %1</translation>
    </message>
    <message>
        <source>Print Test</source>
        <translation>Imprimir prueba</translation>
    </message>
    <message>
        <source>%1 cannot be printed: %2</source>
        <translation>%1 no se puede imprimir: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <source>Edit question %1</source>
        <translation>Editar la pregunta %1</translation>
    </message>
    <message>
        <source>Add question %1</source>
        <translation>Insertar la pregunta %1</translation>
    </message>
    <message>
        <source>Delete question %1</source>
        <translation>Eliminar la pregunta %1</translation>
    </message>
    <message>
        <source>Move question %1</source>
        <translation>Mover la pregunta %1</translation>
    </message>
    <message>
        <source>Change the test name</source>
        <translation>Cambiar el nombre de la prueba</translation>
    </message>
    <message>
        <source>Offer only the answers of question %1</source>
        <translation>Ofrecer solo las respuestas de la pregunta %1</translation>
    </message>
    <message>
        <source>Offer other answers in question %1</source>
        <translation>Ofrecer otras respuestas en la pregunta %1</translation>
    </message>
    <message>
        <source>Change the exam settings</source>
        <translation>Cambiar la configuración del examen</translation>
    </message>
    <message>
        <source>Checked: the question offers only its answer and its wrong answers, as a true/false question does.</source>
        <translation>Marcada: la pregunta ofrece solo su respuesta y sus respuestas incorrectas, como una pregunta de verdadero o falso.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Stationary part</source>
        <translation>Parte fija</translation>
    </message>
    <message>
        <source>Fluid part</source>
        <translation>Parte variable</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Wrong %1</source>
        <translation>Incorrecta %1</translation>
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
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>The clock, refreshed once a minute</source>
        <translation>El reloj, actualizado una vez por minuto</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <source>Correct answers and questions answered so far</source>
        <translation>Respuestas correctas y preguntas respondidas hasta ahora</translation>
    </message>
    <message>
        <source>Question order</source>
        <translation>Orden de las preguntas</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Asks the questions in the order of the test file</source>
        <translation>Hace las preguntas en el orden del archivo de prueba</translation>
    </message>
    <message>
        <source>Option2</source>
        <translation>Opción2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Asks the questions in a random order</source>
        <translation>Hace las preguntas en orden aleatorio</translation>
    </message>
    <message>
        <source>Option3</source>
        <translation>Opción3</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Student name</source>
        <translation>Nombre del estudiante</translation>
    </message>
    <message>
        <source>Type your name here, then choose Take Test in the File menu</source>
        <translation>Escriba aquí su nombre y luego elija Hacer prueba en el menú Archivo</translation>
    </message>
    <message>
        <source>Score in percent</source>
        <translation>Puntuación en porcentaje</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Minutes and seconds left of the exam</source>
        <translation>Minutos y segundos que quedan del examen</translation>
    </message>
    <message>
        <source>Time left of the exam</source>
        <translation>Tiempo que queda del examen</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nombre de la prueba</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Nota - mínimo 6 preguntas, máximo 300 preguntas (puede variar).</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Preguntas respondidas</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Paso 1.  Escriba el nombre del estudiante.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>Paso 2.  Cargue la prueba.  (Archivo--&gt;Hacer prueba--&gt;Elija unidad, carpeta y prueba)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>Paso 3.  Elija &apos;En orden&apos; o &apos;Al azar&apos;.</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Número de pregunta</translation>
    </message>
    <message>
        <source>Question lead-in</source>
        <translation>Enunciado de la pregunta</translation>
    </message>
    <message>
        <source>The fixed part of the question</source>
        <translation>La parte fija de la pregunta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>The varying part of the question</source>
        <translation>La parte variable de la pregunta</translation>
    </message>
    <message>
        <source>Larger lead-in text</source>
        <translation>Enunciado más grande</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Smaller lead-in text</source>
        <translation>Enunciado más pequeño</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Larger question text</source>
        <translation>Pregunta más grande</translation>
    </message>
    <message>
        <source>Smaller question text</source>
        <translation>Pregunta más pequeña</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Larger choice text</source>
        <translation>Opciones más grandes</translation>
    </message>
    <message>
        <source>Align choices left</source>
        <translation>Alinear las opciones a la izquierda</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Centre choices</source>
        <translation>Centrar las opciones</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Align choices right</source>
        <translation>Alinear las opciones a la derecha</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Hides the buttons that change the size and alignment of the text</source>
        <translation>Oculta los botones que cambian el tamaño y la alineación del texto</translation>
    </message>
    <message>
        <source>Check to hide form controls.</source>
        <translation>Marque para ocultar los controles.</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>Opción 1</translation>
    </message>
    <message>
        <source>Key 1 picks this choice</source>
        <translation>La tecla 1 elige esta opción</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>Opción 2</translation>
    </message>
    <message>
        <source>Key 2 picks this choice</source>
        <translation>La tecla 2 elige esta opción</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>Opción 3</translation>
    </message>
    <message>
        <source>Key 3 picks this choice</source>
        <translation>La tecla 3 elige esta opción</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>Opción 4</translation>
    </message>
    <message>
        <source>Key 4 picks this choice</source>
        <translation>La tecla 4 elige esta opción</translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation>Texto de la opción 1</translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation>Texto de la opción 2</translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation>Texto de la opción 3</translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation>Texto de la opción 4</translation>
    </message>
    <message>
        <source>Smaller choice text</source>
        <translation>Opciones más pequeñas</translation>
    </message>
    <message>
        <source>Draw choices</source>
        <translation>Sortear las opciones</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevas</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Termina el programa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>Empezar o pregunta siguiente</translation>
    </message>
    <message>
        <source>Shows the next question; Enter presses it</source>
        <translation>Muestra la pregunta siguiente; Intro lo pulsa</translation>
    </message>
    <message>
        <source>Confirm choice</source>
        <translation>Confirmar la opción</translation>
    </message>
    <message>
        <source>Scores the picked choice; Enter presses it</source>
        <translation>Puntúa la opción elegida; Intro lo pulsa</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Review: the question before; the Left key does the same</source>
        <translation>Revisión: la pregunta anterior; la tecla Izquierda hace lo mismo</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Next question in review</source>
        <translation>Pregunta siguiente en la revisión</translation>
    </message>
    <message>
        <source>Review: the question after; the Right key does the same</source>
        <translation>Revisión: la pregunta siguiente; la tecla Derecha hace lo mismo</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Decrease time delay</source>
        <translation>Reducir la espera</translation>
    </message>
    <message>
        <source>Decrease Time Delay</source>
        <translation>Reducir la espera</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>Espera en segundos</translation>
    </message>
    <message>
        <source>Seconds before the next question comes by itself</source>
        <translation>Segundos antes de que la pregunta siguiente aparezca sola</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Increase time delay</source>
        <translation>Aumentar la espera</translation>
    </message>
    <message>
        <source>Increase Time Delay</source>
        <translation>Aumentar la espera</translation>
    </message>
    <message>
        <source>Loaded test file</source>
        <translation>Archivo de prueba cargado</translation>
    </message>
    <message>
        <source>Test folder</source>
        <translation>Carpeta de pruebas</translation>
    </message>
    <message>
        <source>Spare folder list</source>
        <translation>Lista de carpetas de reserva</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Tests Location =</source>
        <translation>Pruebas en =</translation>
    </message>
    <message>
        <source>Results Location =</source>
        <translation>Resultados en =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>&amp;Hacer prueba</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>&amp;Crear prueba</translation>
    </message>
    <message>
        <source>&amp;Edit Test…</source>
        <translation>&amp;Editar prueba…</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>C&amp;ombinar pruebas</translation>
    </message>
    <message>
        <source>&amp;Import Questions…</source>
        <translation>&amp;Importar preguntas…</translation>
    </message>
    <message>
        <source>Exp&amp;ort Test…</source>
        <translation>E&amp;xportar prueba…</translation>
    </message>
    <message>
        <source>&amp;Print Test…</source>
        <translation>Im&amp;primir prueba…</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>&amp;Guardar prueba</translation>
    </message>
    <message>
        <source>Res&amp;ume Test</source>
        <translation>Rea&amp;nudar prueba</translation>
    </message>
    <message>
        <source>&amp;Results…</source>
        <translation>&amp;Resultados…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Léame</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SEGUIR</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>ELEGIR</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
</context>
<context>
    <name>TestContent</name>
    <message>
        <source>the line is too long to be read</source>
        <translation>la línea es demasiado larga para leerla</translation>
    </message>
    <message>
        <source>the line cannot be read to its end</source>
        <translation>la línea no se puede leer hasta el final</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no question of this test</source>
        <translation>&quot;%1&quot; no es una pregunta de esta prueba</translation>
    </message>
    <message>
        <source>a closed-choices line names one question only</source>
        <translation>una línea de opciones cerradas nombra una sola pregunta</translation>
    </message>
    <message>
        <source>wrong answers after the first %1 of question %2</source>
        <translation>respuestas incorrectas después de las %1 primeras de la pregunta %2</translation>
    </message>
    <message>
        <source>no wrong answer for question %1</source>
        <translation>sin respuesta incorrecta para la pregunta %1</translation>
    </message>
    <message>
        <source>an empty wrong answer of question %1</source>
        <translation>una respuesta incorrecta vacía en la pregunta %1</translation>
    </message>
    <message>
        <source>wrong answer &quot;%1&quot; is the answer of question %2</source>
        <translation>la respuesta incorrecta &quot;%1&quot; es la respuesta de la pregunta %2</translation>
    </message>
    <message>
        <source>wrong answer &quot;%1&quot; is given twice for question %2</source>
        <translation>la respuesta incorrecta &quot;%1&quot; aparece dos veces en la pregunta %2</translation>
    </message>
    <message>
        <source>question %1 has no wrong answer to offer</source>
        <translation>la pregunta %1 no tiene ninguna respuesta incorrecta que ofrecer</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>no se puede crear el archivo</translation>
    </message>
    <message>
        <source>the file ends inside its first record</source>
        <translation>el archivo termina dentro de su primer registro</translation>
    </message>
    <message>
        <source>the file ends before its end line</source>
        <translation>el archivo termina antes de su línea final</translation>
    </message>
    <message>
        <source>the record that begins there cannot be read to its end</source>
        <translation>el registro que empieza ahí no se puede leer hasta el final</translation>
    </message>
    <message>
        <source>the test stops before its end line (line %1: %2)</source>
        <translation>la prueba se interrumpe antes de su línea final (línea %1: %2)</translation>
    </message>
    <message>
        <source>not a test file</source>
        <translation>no es un archivo de prueba</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
</context>
<context>
    <name>TestCreatorWindow</name>
    <message>
        <source>Test Creator for Quorvin</source>
        <translation>Creador de pruebas de Quorvin</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>Nota - </translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Mínimo 6 preguntas, máximo 300 preguntas (puede variar).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>Las comillas dobles (&quot;) se cambian por simples (&apos;).</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder  )</source>
        <translation>( se guarda en la carpeta &quot;c:\Test\Tests\NewTest&quot;  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>Nombre - caracteres no permitidos:   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nombre de la prueba</translation>
    </message>
    <message>
        <source>Name of the new test; Enter moves to the question</source>
        <translation>Nombre de la nueva prueba; Intro pasa a la pregunta</translation>
    </message>
    <message>
        <source>b.)  Stationary Part of Question</source>
        <translation>b.)  Parte fija de la pregunta</translation>
    </message>
    <message>
        <source>c.)  Fluid Part of Question</source>
        <translation>c.)  Parte variable</translation>
    </message>
    <message>
        <source>a.)</source>
        <translation>a.)</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(La capital de : )</translation>
    </message>
    <message>
        <source>Re-use the stationary part</source>
        <translation>Reutilizar la parte fija</translation>
    </message>
    <message>
        <source>When ticked, the stationary part stays for the next question</source>
        <translation>Si está marcada, la parte fija se queda para la pregunta siguiente</translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation>Reutilizar</translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation>(Alabama)</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Número de pregunta</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>Parte fija de la pregunta</translation>
    </message>
    <message>
        <source>The fixed lead-in, such as The Capital of</source>
        <translation>El enunciado fijo, como La capital de</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>Parte variable de la pregunta</translation>
    </message>
    <message>
        <source>The varying part, such as Alabama</source>
        <translation>La parte que cambia, como Alabama</translation>
    </message>
    <message>
        <source>d.)  Answer</source>
        <translation>d.)  Respuesta</translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation>(Montgomery)</translation>
    </message>
    <message>
        <source>Answer to the question</source>
        <translation>Respuesta a la pregunta</translation>
    </message>
    <message>
        <source>Enter stores the question</source>
        <translation>Intro guarda la pregunta</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Guardadas</translation>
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
        <translation>Números de las preguntas guardadas</translation>
    </message>
    <message>
        <source>Stored stationary parts</source>
        <translation>Partes fijas guardadas</translation>
    </message>
    <message>
        <source>Stored fluid parts</source>
        <translation>Partes variables guardadas</translation>
    </message>
    <message>
        <source>Stored answers</source>
        <translation>Respuestas guardadas</translation>
    </message>
    <message>
        <source>Store question</source>
        <translation>Guardar la pregunta</translation>
    </message>
    <message>
        <source>Stores the question and starts the next one</source>
        <translation>Guarda la pregunta y empieza la siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Write test</source>
        <translation>Escribir la prueba</translation>
    </message>
    <message>
        <source>Writes the stored questions as a new test and closes the window</source>
        <translation>Escribe las preguntas guardadas como una prueba nueva y cierra la ventana</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>C&amp;ombinar pruebas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Léame</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>TestEditorWindow</name>
    <message>
        <source>Edit Test</source>
        <translation>Editar prueba</translation>
    </message>
    <message>
        <source>Test &amp;name:</source>
        <translation>&amp;Nombre de la prueba:</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nombre de la prueba</translation>
    </message>
    <message>
        <source>The name in the test&apos;s header; a changed name is saved without the characters \ / : * ? &quot; &lt; &gt; | and blanks</source>
        <translation>El nombre en la cabecera de la prueba; un nombre cambiado se guarda sin los caracteres \ / : * ? &quot; &lt; &gt; | ni espacios</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>How the test is given as an exam; nothing set, it is taken as any other test</source>
        <translation>Cómo se presenta la prueba como examen; si no se configura nada, se hace como cualquier otra prueba</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Tiempo límite:</translation>
    </message>
    <message>
        <source>Exam time limit in minutes</source>
        <translation>Tiempo límite del examen en minutos</translation>
    </message>
    <message>
        <source>Whole minutes from 1 to 600; None (0) for no time limit</source>
        <translation>Minutos enteros de 1 a 600; Ninguno (0) para no tener tiempo límite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Questions drawn:</source>
        <translation>Pre&amp;guntas sorteadas:</translation>
    </message>
    <message>
        <source>Exam questions drawn</source>
        <translation>Preguntas sorteadas del examen</translation>
    </message>
    <message>
        <source>How many of the test&apos;s questions are drawn for each run, at least 6; All (0) asks every question</source>
        <translation>Cuántas preguntas de la prueba se sortean en cada sesión, al menos 6; Todas (0) hace todas las preguntas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>&amp;Marks at the end</source>
        <translation>&amp;Corrección al final</translation>
    </message>
    <message>
        <source>Exam marks at the end</source>
        <translation>Corrección del examen al final</translation>
    </message>
    <message>
        <source>Checked: no mark, score or right answer is shown until the run ends</source>
        <translation>Marcada: no se muestra ninguna corrección, puntuación ni respuesta correcta hasta que termina la sesión</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>&amp;Insertar pregunta</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Insertar pregunta</translation>
    </message>
    <message>
        <source>Adds an empty question after the current one (Insert)</source>
        <translation>Inserta una pregunta vacía después de la actual (Insert)</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>Eli&amp;minar pregunta</translation>
    </message>
    <message>
        <source>Delete question</source>
        <translation>Eliminar pregunta</translation>
    </message>
    <message>
        <source>Deletes the current question (Ctrl+Delete)</source>
        <translation>Elimina la pregunta actual (Ctrl+Supr)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move question up</source>
        <translation>Subir la pregunta</translation>
    </message>
    <message>
        <source>Moves the current question up by one (Alt+Up)</source>
        <translation>Sube la pregunta actual un puesto (Alt+Arriba)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Move question down</source>
        <translation>Bajar la pregunta</translation>
    </message>
    <message>
        <source>Moves the current question down by one (Alt+Down)</source>
        <translation>Baja la pregunta actual un puesto (Alt+Abajo)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save test</source>
        <translation>Guardar la prueba</translation>
    </message>
    <message>
        <source>Saves the test over the file it was read from (Ctrl+S)</source>
        <translation>Guarda la prueba sobre el archivo del que se leyó (Ctrl+S)</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Enter finds the next cell holding this text; Escape closes the find bar</source>
        <translation>Intro busca la siguiente celda que contiene este texto; Escape cierra la barra de búsqueda</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Sig&amp;uiente</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Finds the next cell holding the text (F3)</source>
        <translation>Busca la siguiente celda que contiene el texto (F3)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>One row per question: number, stationary part, fluid part, answer and the given wrong answers. Enter or F2 edits a cell.</source>
        <translation>Una fila por pregunta: número, parte fija, parte variable, respuesta y las respuestas incorrectas dadas. Intro o F2 edita una celda.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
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
        <translation>Guardar c&amp;omo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar si&amp;guiente</translation>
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
        <translation>La pregunta %1 no tiene respuesta.</translation>
    </message>
    <message>
        <source>Question %1 is the same as question %2.</source>
        <translation>La pregunta %1 es igual que la pregunta %2.</translation>
    </message>
    <message>
        <source>A wrong answer of question %1 is its answer.</source>
        <translation>Una respuesta incorrecta de la pregunta %1 es su respuesta.</translation>
    </message>
    <message>
        <source>A wrong answer of question %1 stands twice.</source>
        <translation>Una respuesta incorrecta de la pregunta %1 aparece dos veces.</translation>
    </message>
    <message>
        <source>The test name holds a double quote; it is saved as a single quote.</source>
        <translation>El nombre de la prueba contiene comillas dobles; se guardan como comillas simples.</translation>
    </message>
    <message>
        <source>Question %1 holds a double quote; it is saved as a single quote.</source>
        <translation>La pregunta %1 contiene comillas dobles; se guardan como comillas simples.</translation>
    </message>
    <message>
        <source>A test needs at least %1 questions to be taken.</source>
        <translation>Una prueba necesita al menos %1 preguntas para poder hacerse.</translation>
    </message>
    <message>
        <source>Question %1 is to offer only its answer and wrong answers, but it has no wrong answer; it is saved with open choices.</source>
        <translation>La pregunta %1 debe ofrecer solo su respuesta y sus respuestas incorrectas, pero no tiene ninguna respuesta incorrecta; se guarda con opciones abiertas.</translation>
    </message>
    <message>
        <source>The exam draws %1 questions; it can draw from %2 up to the test&apos;s questions. It is saved without the draw.</source>
        <translation>El examen sortea %1 preguntas; puede sortear desde %2 hasta el número de preguntas de la prueba. Se guarda sin el sorteo.</translation>
    </message>
</context>
<context>
    <name>quorvin::Program</name>
    <message>
        <source>New test saved: %1</source>
        <translation>Nueva prueba guardada: %1</translation>
    </message>
    <message>
        <source>Resumed the interrupted test: question %1 of %2.</source>
        <translation>Se reanudó la prueba interrumpida: pregunta %1 de %2.</translation>
    </message>
    <message>
        <source>%1 lies on no drive of the program.</source>
        <translation>%1 no está en ninguna unidad del programa.</translation>
    </message>
</context>
<context>
    <name>quorvin::app::AboutWindow</name>
    <message>
        <source>About Quorvin</source>
        <translation>Acerca de Quorvin</translation>
    </message>
    <message>
        <source>Quorvin</source>
        <translation>Quorvin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Practise with multiple-choice tests: take them, make them and combine them.</source>
        <translation>Practique con pruebas de opción múltiple: hágalas, créelas y combínelas.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libre bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>Running on Qt %1.</source>
        <translation>Funciona con Qt %1.</translation>
    </message>
    <message>
        <source>Tests and results are kept in c:\Test, which is this folder:</source>
        <translation>Las pruebas y los resultados se guardan en c:\Test, que es esta carpeta:</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Léame</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Abre la página de ayuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>Cerrar Acerca de</translation>
    </message>
    <message>
        <source>Closes this window; Enter and Escape do the same</source>
        <translation>Cierra esta ventana; Intro y Escape hacen lo mismo</translation>
    </message>
</context>
<context>
    <name>quorvin::app::CommandLine</name>
    <message>
        <source>--analyse needs a test&apos;s name and a file to write (and may take --all-attempts, --folder DIR)</source>
        <translation>--analyse necesita el nombre de una prueba y un archivo que escribir (y admite --all-attempts, --folder DIR)</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1: no existe esa carpeta</translation>
    </message>
    <message>
        <source>%1: not read as records: %2</source>
        <translation>%1: no se leyeron como registros: %2</translation>
    </message>
    <message>
        <source>no finished record of the test %1 was found</source>
        <translation>no se encontró ningún registro terminado de la prueba %1</translation>
    </message>
    <message>
        <source>--screenshot needs a file name (and may take a window name)</source>
        <translation>--screenshot necesita un nombre de archivo (y admite un nombre de ventana)</translation>
    </message>
    <message>
        <source>--edit needs one test file</source>
        <translation>--edit necesita un archivo de prueba</translation>
    </message>
    <message>
        <source>unknown argument: %1</source>
        <translation>argumento desconocido: %1</translation>
    </message>
    <message>
        <source>--export needs a format, a test and a file to write</source>
        <translation>--export necesita un formato, una prueba y un archivo que escribir</translation>
    </message>
    <message>
        <source>unknown export format: %1 (known: %2)</source>
        <translation>formato de exportación desconocido: %1 (conocidos: %2)</translation>
    </message>
    <message>
        <source>--print needs a test and a PDF file (and may take --versions N, --seed S, --no-key)</source>
        <translation>--print necesita una prueba y un archivo PDF (y admite --versions N, --seed S, --no-key)</translation>
    </message>
    <message>
        <source>--versions takes a number from 1 to %1</source>
        <translation>--versions admite un número de 1 a %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number</source>
        <translation>--seed admite un número entero</translation>
    </message>
    <message>
        <source>quorvin: %1: no drive holds this file</source>
        <translation>quorvin: %1: ninguna unidad contiene este archivo</translation>
    </message>
    <message>
        <source>quorvin: %1: no question to import</source>
        <translation>quorvin: %1: ninguna pregunta que importar</translation>
    </message>
    <message>
        <source>quorvin: the test&apos;s name is empty once cleaned</source>
        <translation>quorvin: el nombre de la prueba queda vacío una vez depurado</translation>
    </message>
    <message>
        <source>quorvin: could not make %1</source>
        <translation>quorvin: no se pudo crear %1</translation>
    </message>
    <message>
        <source>quorvin: %1 not written: %2</source>
        <translation>quorvin: %1 no se escribió: %2</translation>
    </message>
    <message>
        <source>quorvin: note: a test needs at least %1 questions to be taken</source>
        <translation>quorvin: nota: una prueba necesita al menos %1 preguntas para poder hacerse</translation>
    </message>
    <message>
        <source>quorvin: question %1 left out: no wrong choice for it</source>
        <translation>quorvin: pregunta %1 omitida: no hay ninguna opción incorrecta para ella</translation>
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
        <translation>Uso: quorvin [--edit FILE | --screenshot FILE [WINDOW] | --import FILE [--name NAME] [--columns ROLES] [--header yes|no|auto] | --export FORMAT TEST OUT | --print TEST OUT.pdf [--versions N] [--seed S] [--no-key] | --analyse NAME OUT.csv [--all-attempts] [--folder DIR]... | --version | --help]

Quorvin: practique con pruebas de opción múltiple, cree pruebas y combínelas.

  --edit FILE                 empezar con el editor de pruebas abierto en la prueba
                              FILE
  --screenshot FILE [WINDOW]  guardar una imagen de una ventana en su estado inicial
                              como archivo PNG y salir (WINDOW: %1;
                              Quorvin, la ventana principal, si se omite)
  --import FILE [--name NAME]
                              crear una prueba en c:\Test\Tests\NewTest con las
                              preguntas de un archivo GIFT, Aiken, Moodle XML, kvtml
                              o de texto delimitado (a un nombre ya ocupado se le
                              añade un número); mostrar lo que se omite y luego la
                              prueba escrita; para texto delimitado, después:
                              --columns ROLES  qué contiene cada columna, p. ej.
                              question,choice,choice,choice,key (papeles: question,
                              stationary, answer, wrong, choice, key, ignore)
                              --header yes|no|auto  si la fila 1 nombra las columnas
  --export FORMAT TEST OUT    escribir una prueba para otro programa; FORMAT: gift,
                              aiken, moodlexml o tsv
  --print TEST OUT.pdf        escribir la hoja de una prueba como archivo PDF;
                              después:
                              --versions N  N versiones, de 1 a 26 (por defecto 1)
                              --seed S      la misma semilla da la misma hoja
                              --no-key      omitir las claves de respuestas
  --analyse NAME OUT.csv      escribir el análisis de ítems de la prueba NAME (tal
                              como la nombran sus registros) a partir de los
                              registros de c:\Test y de las carpetas agregadas en la
                              ventana de resultados; después:
                              --all-attempts  contar todos los intentos, no solo el
                              primero de cada estudiante
                              --folder DIR    leer también los registros de DIR
                              (solo en esta ejecución)
                              termina con 1 si no se encuentra ningún registro
                              terminado de la prueba
  --version                   mostrar la versión y salir
  --help                      mostrar esta ayuda y salir

Entorno:
  QUORVIN_DRIVE_C   la carpeta que representa la unidad c: (por defecto, su carpeta
                    personal); las pruebas están en su carpeta Test\Tests
</translation>
    </message>
    <message>
        <source>
Help page: %1
</source>
        <translation>
Página de ayuda: %1
</translation>
    </message>
    <message>
        <source>Try &apos;quorvin --help&apos;.</source>
        <translation>Pruebe &apos;quorvin --help&apos;.</translation>
    </message>
    <message>
        <source>Saved a picture of %1 in %2</source>
        <translation>Se guardó una imagen de %1 en %2</translation>
    </message>
    <message>
        <source>no window named %1 (known: %2)</source>
        <translation>ninguna ventana se llama %1 (conocidas: %2)</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <source>--import needs a file (and may take --name NAME, --columns ROLE,... and --header yes|no|auto)</source>
        <translation>--import necesita un archivo (y admite --name NAME, --columns ROLE,... y --header yes|no|auto)</translation>
    </message>
    <message>
        <source>--columns takes roles separated by commas: %1</source>
        <translation>--columns admite papeles separados por comas: %1</translation>
    </message>
    <message>
        <source>--header takes yes, no or auto</source>
        <translation>--header admite yes, no o auto</translation>
    </message>
</context>
<context>
    <name>quorvin::app::MainWindowKeys</name>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>quorvin::app::QuorvinWindow</name>
    <message>
        <source>Confirm %1</source>
        <translation>Confirmar %1</translation>
    </message>
    <message>
        <source>The exam is not finished. Leave it now?</source>
        <translation>El examen no ha terminado. ¿Salir ahora?</translation>
    </message>
    <message>
        <source>Could not create the folder %1 (%2).</source>
        <translation>No se pudo crear la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>Could not write the sample tests (%1).</source>
        <translation>No se pudieron escribir las pruebas de ejemplo (%1).</translation>
    </message>
    <message>
        <source>Quorvin</source>
        <translation>Quorvin</translation>
    </message>
    <message>
        <source>Time is up: your answers were saved.</source>
        <translation>Se acabó el tiempo: sus respuestas se han guardado.</translation>
    </message>
    <message>
        <source>The exam is not finished. Take another test?</source>
        <translation>El examen no ha terminado. ¿Hacer otra prueba?</translation>
    </message>
    <message>
        <source>Resumed %1: question %2 of %3.</source>
        <translation>Se reanudó %1: pregunta %2 de %3.</translation>
    </message>
</context>
<context>
    <name>quorvin::authoring::TestCreatorWindow</name>
    <message>
        <source>%1 of 6 questions stored: a test needs at least 6 to be taken.</source>
        <translation>%1 de 6 preguntas guardadas: una prueba necesita al menos 6 para poder hacerse.</translation>
    </message>
    <message>
        <source>The test was not saved: %1 (%2) could not be written: %3.</source>
        <translation>La prueba no se guardó: no se pudo escribir %1 (%2): %3.</translation>
    </message>
</context>
<context>
    <name>quorvin::combining::CombineTestsWindow</name>
    <message>
        <source>%1 could not be read</source>
        <translation>no se pudo leer %1</translation>
    </message>
    <message>
        <source>%1 is not a test</source>
        <translation>%1 no es una prueba</translation>
    </message>
    <message>
        <source>%1 ends before its end record</source>
        <translation>%1 termina antes de su registro final</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Omitidas: %1.</translation>
    </message>
    <message>
        <source>The combined test was not written to %1 (%2): %3.</source>
        <translation>La prueba combinada no se escribió en %1 (%2): %3.</translation>
    </message>
    <message>
        <source>1 question</source>
        <translation>1 pregunta</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 preguntas</translation>
    </message>
    <message>
        <source>Combined test saved: %1, %2.</source>
        <translation>Prueba combinada guardada: %1, %2.</translation>
    </message>
    <message>
        <source>The tests have different exam settings, so the combined test has none.</source>
        <translation>Las pruebas tienen configuraciones de examen distintas, así que la prueba combinada no tiene ninguna.</translation>
    </message>
    <message>
        <source>Start Combine</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Another?</source>
        <translation>¿Otra?</translation>
    </message>
</context>
<context>
    <name>quorvin::editing::TestEditor</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>ninguna prueba</translation>
    </message>
    <message>
        <source>Edit Test - %1%2</source>
        <translation>Editar prueba - %1%2</translation>
    </message>
    <message>
        <source> (changed)</source>
        <translation> (modificada)</translation>
    </message>
    <message>
        <source>%1 (%2 more to look at in the marked cells)</source>
        <translation>%1 (%2 más por revisar en las celdas marcadas)</translation>
    </message>
    <message>
        <source>Could not open %1 (%2).</source>
        <translation>No se pudo abrir %1 (%2).</translation>
    </message>
    <message>
        <source>%1 (%2) is not a test: nothing was opened.</source>
        <translation>%1 (%2) no es una prueba: no se abrió nada.</translation>
    </message>
    <message>
        <source>%1 was read only in part: reading stopped at line %2 (%3). It can be saved only under a new name (Save As).</source>
        <translation>%1 solo se leyó en parte: la lectura se detuvo en la línea %2 (%3). Solo se puede guardar con otro nombre (Guardar como).</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Left out of %1: %2</source>
        <translation>Omitido de %1: %2</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; y %1 más</translation>
    </message>
    <message>
        <source>Open a test to edit</source>
        <translation>Abrir una prueba para editarla</translation>
    </message>
    <message>
        <source>Tests (*.csv);;All files (*)</source>
        <translation>Pruebas (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 lies on no drive of the program.</source>
        <translation>%1 no está en ninguna unidad del programa.</translation>
    </message>
    <message>
        <source>%1 was read only in part and is kept as it is: give the test another name to save it.</source>
        <translation>%1 solo se leyó en parte y se deja como está: dé otro nombre a la prueba para guardarla.</translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Editar prueba</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with this test?</source>
        <translation>%1 ya existe. ¿Reemplazarlo con esta prueba?</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>no se puede crear el archivo</translation>
    </message>
    <message>
        <source>The test was not saved to %1 (%2): %3.</source>
        <translation>La prueba no se guardó en %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>Se guardó %1 (%2).</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in no cell of the test.</source>
        <translation>&quot;%1&quot; no está en ninguna celda de la prueba.</translation>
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
        <translation>Texto separado por tabuladores (Anki, Quizlet)</translation>
    </message>
</context>
<context>
    <name>quorvin::exchange::Import</name>
    <message>
        <source>several right answers</source>
        <translation>varias respuestas correctas</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice</source>
        <translation>la línea ANSWER no nombra ninguna opción</translation>
    </message>
    <message>
        <source>fewer than two choices</source>
        <translation>menos de dos opciones</translation>
    </message>
    <message>
        <source>a choice or ANSWER line without its question</source>
        <translation>una línea de opción o ANSWER sin su pregunta</translation>
    </message>
    <message>
        <source>no choices</source>
        <translation>sin opciones</translation>
    </message>
    <message>
        <source>no ANSWER line</source>
        <translation>sin línea ANSWER</translation>
    </message>
    <message>
        <source>two choices with the letter %1</source>
        <translation>dos opciones con la letra %1</translation>
    </message>
    <message>
        <source>Column %1 is the key: each row&apos;s number or letter names its right answer among columns 2 to %2.</source>
        <translation>La columna %1 es la clave: el número o la letra de cada fila nombra su respuesta correcta entre las columnas 2 a %2.</translation>
    </message>
    <message>
        <source>No key column: column %1 holds numbers or letters of answers, but so does column %2; column 2 is the answer.</source>
        <translation>Sin columna clave: la columna %1 contiene números o letras de respuestas, pero también la columna %2; la columna 2 es la respuesta.</translation>
    </message>
    <message>
        <source>No key column: column 2 is the answer, the columns after it its wrong answers.</source>
        <translation>Sin columna clave: la columna 2 es la respuesta y las columnas siguientes, sus respuestas incorrectas.</translation>
    </message>
    <message>
        <source>Column %1 (%2) is the key: each row&apos;s number or letter names its right answer among the %3 answer columns.</source>
        <translation>La columna %1 (%2) es la clave: el número o la letra de cada fila nombra su respuesta correcta entre las %3 columnas de respuestas.</translation>
    </message>
    <message>
        <source>No key column: column %1 (%2) is the answer.</source>
        <translation>Sin columna clave: la columna %1 (%2) es la respuesta.</translation>
    </message>
    <message>
        <source>No key column, and no column is named as the answer.</source>
        <translation>Sin columna clave, y ninguna columna se ha nombrado como respuesta.</translation>
    </message>
    <message>
        <source>no column is the question</source>
        <translation>ninguna columna es la pregunta</translation>
    </message>
    <message>
        <source>more than one key column</source>
        <translation>más de una columna clave</translation>
    </message>
    <message>
        <source>a key column, but no choice column for it to name</source>
        <translation>una columna clave, pero ninguna columna de opción que pueda nombrar</translation>
    </message>
    <message>
        <source>both a key column and an answer column (a key names choice columns)</source>
        <translation>una columna clave y también una columna de respuesta (una clave nombra columnas de opción)</translation>
    </message>
    <message>
        <source>no column is the answer</source>
        <translation>ninguna columna es la respuesta</translation>
    </message>
    <message>
        <source>Row 1 is a header: each of its cells names a column.</source>
        <translation>La fila 1 es una cabecera: cada una de sus celdas nombra una columna.</translation>
    </message>
    <message>
        <source>Row 1 is no header: &apos;%1&apos; names no column.</source>
        <translation>La fila 1 no es una cabecera: &apos;%1&apos; no nombra ninguna columna.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacía)</translation>
    </message>
    <message>
        <source>Row 1 is a header, as chosen.</source>
        <translation>La fila 1 es una cabecera, como se eligió.</translation>
    </message>
    <message>
        <source>Row 1 is read as a question, as chosen.</source>
        <translation>La fila 1 se lee como una pregunta, como se eligió.</translation>
    </message>
    <message>
        <source>The columns are taken as chosen.</source>
        <translation>Las columnas se toman como se eligió.</translation>
    </message>
    <message>
        <source>Columns: %1.</source>
        <translation>Columnas: %1.</translation>
    </message>
    <message>
        <source>no key: the key column is empty</source>
        <translation>sin clave: la columna clave está vacía</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; names no answer column</source>
        <translation>la clave &apos;%1&apos; no nombra ninguna columna de respuesta</translation>
    </message>
    <message>
        <source>Delimited text</source>
        <translation>Texto delimitado</translation>
    </message>
    <message>
        <source>The columns cannot be read so: %1.</source>
        <translation>Las columnas no se pueden leer así: %1.</translation>
    </message>
    <message>
        <source>a quoted field without its closing quote</source>
        <translation>un campo entre comillas sin su comilla de cierre</translation>
    </message>
    <message>
        <source>the question&apos;s name has no closing ::</source>
        <translation>el nombre de la pregunta no tiene su :: de cierre</translation>
    </message>
    <message>
        <source>a description, not a question</source>
        <translation>una descripción, no una pregunta</translation>
    </message>
    <message>
        <source>an answer set { without its closing }</source>
        <translation>un conjunto de respuestas { sin su } de cierre</translation>
    </message>
    <message>
        <source>more than one answer set in braces</source>
        <translation>más de un conjunto de respuestas entre llaves</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>una pregunta de ensayo</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>una pregunta numérica</translation>
    </message>
    <message>
        <source>text before the first answer&apos;s ~ or =</source>
        <translation>texto antes del ~ o = de la primera respuesta</translation>
    </message>
    <message>
        <source>an answer weight that is not %n%</source>
        <translation>un peso de respuesta que no es %n%</translation>
    </message>
    <message>
        <source>a matching answer without -&gt;</source>
        <translation>una respuesta de emparejamiento sin -&gt;</translation>
    </message>
    <message>
        <source>a matching question without pairs</source>
        <translation>una pregunta de emparejamiento sin pares</translation>
    </message>
    <message>
        <source>no answer with full credit</source>
        <translation>sin respuesta con la puntuación completa</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>sin respuesta correcta</translation>
    </message>
    <message>
        <source>%1 question</source>
        <translation>%1 pregunta</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 preguntas</translation>
    </message>
    <message>
        <source>%1 (%2 repeated)</source>
        <translation>%1 (repetidas: %2)</translation>
    </message>
    <message>
        <source>%1, none left out</source>
        <translation>%1, nada omitido</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2 left out: %3</source>
        <translation>%1, omitidos %2: %3</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>El archivo ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation>El archivo no es un archivo de texto.</translation>
    </message>
    <message>
        <source>The file is broken XML.</source>
        <translation>El archivo es XML dañado.</translation>
    </message>
    <message>
        <source>The file is XML of another kind (&lt;%1&gt;), neither Moodle XML nor kvtml.</source>
        <translation>El archivo es XML de otro tipo (&lt;%1&gt;), ni Moodle XML ni kvtml.</translation>
    </message>
    <message>
        <source>The file is a test already; it needs no import.</source>
        <translation>El archivo ya es una prueba; no hace falta importarlo.</translation>
    </message>
    <message>
        <source>The file looks like Aiken (it has ANSWER: lines), but Aiken writes each choice on a line of its own that begins with a capital letter, a full stop or a closing bracket and a blank (&quot;A. Paris&quot; or &quot;B) Rome&quot;), after the question and before its line &quot;ANSWER: A&quot;.</source>
        <translation>El archivo parece Aiken (tiene líneas ANSWER:), pero Aiken escribe cada opción en una línea propia que empieza por una letra mayúscula, un punto o un paréntesis de cierre y un espacio (&quot;A. Paris&quot; o &quot;B) Rome&quot;), después de la pregunta y antes de su línea &quot;ANSWER: A&quot;.</translation>
    </message>
    <message>
        <source>The file is not XML, so it is neither Moodle XML nor kvtml.</source>
        <translation>El archivo no es XML, así que no es ni Moodle XML ni kvtml.</translation>
    </message>
    <message>
        <source>The file is of a kind that cannot be imported: not GIFT, Aiken, Moodle XML, kvtml or delimited text.</source>
        <translation>El archivo es de un tipo que no se puede importar: ni GIFT, ni Aiken, ni Moodle XML, ni kvtml, ni texto delimitado.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>El archivo no se puede leer: %1</translation>
    </message>
    <message>
        <source>elements are nested too deeply</source>
        <translation>los elementos están anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>The file is broken XML (line %1: %2).</source>
        <translation>El archivo es XML dañado (línea %1: %2).</translation>
    </message>
    <message>
        <source>The file holds no XML element.</source>
        <translation>El archivo no contiene ningún elemento XML.</translation>
    </message>
    <message>
        <source>reading stopped here: at most %1 questions are imported</source>
        <translation>la lectura se detuvo aquí: se importan como mucho %1 preguntas</translation>
    </message>
    <message>
        <source>no question text</source>
        <translation>sin texto de pregunta</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>a text longer than %1 characters</source>
        <translation>un texto de más de %1 caracteres</translation>
    </message>
    <message>
        <source>a text that is only &apos;EOT&apos;, which ends a test</source>
        <translation>un texto que es solo &apos;EOT&apos;, lo que termina una prueba</translation>
    </message>
    <message>
        <source>reading stopped here: at most %1 questions are listed as left out</source>
        <translation>la lectura se detuvo aquí: se listan como mucho %1 preguntas omitidas</translation>
    </message>
    <message>
        <source>no question (first column empty)</source>
        <translation>sin pregunta (primera columna vacía)</translation>
    </message>
    <message>
        <source>no answer (second column empty)</source>
        <translation>sin respuesta (segunda columna vacía)</translation>
    </message>
    <message>
        <source>The file is XML of another kind, not kvtml.</source>
        <translation>El archivo es XML de otro tipo, no kvtml.</translation>
    </message>
    <message>
        <source>The file is kvtml of version &apos;%1&apos;; only version 2 is read.</source>
        <translation>El archivo es kvtml de la versión &apos;%1&apos;; solo se lee la versión 2.</translation>
    </message>
    <message>
        <source>a question without a type</source>
        <translation>una pregunta sin tipo</translation>
    </message>
    <message>
        <source>a question of type &apos;%1&apos;</source>
        <translation>una pregunta de tipo &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The file is XML of another kind, not Moodle XML.</source>
        <translation>El archivo es XML de otro tipo, no Moodle XML.</translation>
    </message>
    <message>
        <source>&apos;&amp;%1;&apos; is no character name that HTML knows</source>
        <translation>&apos;&amp;%1;&apos; no es un nombre de carácter que HTML conozca</translation>
    </message>
</context>
<context>
    <name>quorvin::importing::ColumnRolesPanel</name>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Lead-in (stationary)</source>
        <translation>Enunciado (fijo)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Respuesta incorrecta</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Key (number or letter)</source>
        <translation>Clave (número o letra)</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <translation>Columnas del archivo</translation>
    </message>
    <message>
        <source>Whether the first row names the columns</source>
        <translation>Si la primera fila nombra las columnas</translation>
    </message>
    <message>
        <source>Found from the file</source>
        <translation>Según el archivo</translation>
    </message>
    <message>
        <source>Yes, not imported</source>
        <translation>Sí, no se importa</translation>
    </message>
    <message>
        <source>No, a question</source>
        <translation>No, es una pregunta</translation>
    </message>
    <message>
        <source>First row is a &amp;header:</source>
        <translation>La primera fila es &amp;cabecera:</translation>
    </message>
    <message>
        <source>What each column holds</source>
        <translation>Qué contiene cada columna</translation>
    </message>
    <message>
        <source>How the columns were taken</source>
        <translation>Cómo se tomaron las columnas</translation>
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
        <translation>La columna %1 (%2) contiene</translation>
    </message>
</context>
<context>
    <name>quorvin::importing::ImportQuestionsWindow</name>
    <message>
        <source>Import Questions</source>
        <translation>Importar preguntas</translation>
    </message>
    <message>
        <source>File to import</source>
        <translation>Archivo que importar</translation>
    </message>
    <message>
        <source>&amp;Choose File…</source>
        <translation>Ele&amp;gir archivo…</translation>
    </message>
    <message>
        <source>Choose a file of questions</source>
        <translation>Elegir un archivo de preguntas</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Qué contiene el archivo</translation>
    </message>
    <message>
        <source>Questions imported and items left out</source>
        <translation>Preguntas importadas y elementos omitidos</translation>
    </message>
    <message>
        <source>Questions to import</source>
        <translation>Preguntas que importar</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Preguntas:</translation>
    </message>
    <message>
        <source>Left out, with line and reason</source>
        <translation>Omitidos, con línea y motivo</translation>
    </message>
    <message>
        <source>&amp;Left out:</source>
        <translation>&amp;Omitidos:</translation>
    </message>
    <message>
        <source>Name of the new test</source>
        <translation>Nombre de la nueva prueba</translation>
    </message>
    <message>
        <source>Test &amp;name:</source>
        <translation>&amp;Nombre de la prueba:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import the questions as a new test</source>
        <translation>Importar las preguntas como una prueba nueva</translation>
    </message>
    <message>
        <source>&amp;Take It</source>
        <translation>&amp;Hacerla</translation>
    </message>
    <message>
        <source>Take the imported test</source>
        <translation>Hacer la prueba importada</translation>
    </message>
    <message>
        <source>&amp;Edit It</source>
        <translation>&amp;Editarla</translation>
    </message>
    <message>
        <source>Open the imported test in the editor</source>
        <translation>Abrir la prueba importada en el editor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Question files (*.gift *.txt *.xml *.kvtml *.csv *.tsv);;All files (*)</source>
        <translation>Archivos de preguntas (*.gift *.txt *.xml *.kvtml *.csv *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Nothing to import from %1: %2</source>
        <translation>Nada que importar de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s) to import</source>
        <translation>
            <numerusform>%1: %n pregunta que importar</numerusform>
            <numerusform>%1: %n preguntas que importar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out</source>
        <translation>
            <numerusform>, %n omitido</numerusform>
            <numerusform>, %n omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Wrong answer %1</source>
        <translation>Respuesta incorrecta %1</translation>
    </message>
    <message>
        <source>%1 (repeats %2)</source>
        <translation>%1 (repite %2)</translation>
    </message>
    <message>
        <source>A test name needs a character other than / \ : * ? &quot; &lt; &gt; | and the blank.</source>
        <translation>Un nombre de prueba necesita algún carácter que no sea / \ : * ? &quot; &lt; &gt; | ni el espacio.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the imported test?</source>
        <translation>%1 ya existe. ¿Reemplazarlo con la prueba importada?</translation>
    </message>
    <message>
        <source>Type a name for the test.</source>
        <translation>Escriba un nombre para la prueba.</translation>
    </message>
    <message>
        <source>Could not make the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Not imported: %1 is kept as it was.</source>
        <translation>No se importó: %1 se deja como estaba.</translation>
    </message>
    <message>
        <source>The test was not written to %1: %2</source>
        <translation>La prueba no se escribió en %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n question(s) into %1.</source>
        <translation>
            <numerusform>Se importó %n pregunta en %1.</numerusform>
            <numerusform>Se importaron %n preguntas en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A test needs at least %1 questions to be taken.</source>
        <translation>Una prueba necesita al menos %1 preguntas para poder hacerse.</translation>
    </message>
</context>
<context>
    <name>quorvin::ondemand</name>
    <message>
        <source>%1 belongs to another version of the program</source>
        <translation>%1 pertenece a otra versión del programa</translation>
    </message>
    <message>
        <source>%1 was found in none of these folders: %2</source>
        <translation>%1 no está en ninguna de estas carpetas: %2</translation>
    </message>
</context>
<context>
    <name>quorvin::picking::LoadTestFileWindow</name>
    <message>
        <source>%1 could not be read as a test.</source>
        <translation>%1 no se pudo leer como prueba.</translation>
    </message>
    <message>
        <source>%1 is not a test: its first field is not &quot;BOT&quot;.</source>
        <translation>%1 no es una prueba: su primer campo no es &quot;BOT&quot;.</translation>
    </message>
</context>
<context>
    <name>quorvin::platform::FileSystem</name>
    <message>
        <source>the name holds a character a file name may not hold</source>
        <translation>el nombre contiene un carácter que un nombre de archivo no admite</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>no se puede crear el archivo</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
</context>
<context>
    <name>quorvin::printing::PrintTestDialog</name>
    <message>
        <source>Print Test: %1</source>
        <translation>Imprimir prueba: %1</translation>
    </message>
    <message>
        <source>Print preview of a test paper</source>
        <translation>Vista previa de la hoja de la prueba</translation>
    </message>
    <message>
        <source>Number of versions</source>
        <translation>Número de versiones</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versiones:</translation>
    </message>
    <message>
        <source>Answer &amp;key</source>
        <translation>&amp;Clave de respuestas</translation>
    </message>
    <message>
        <source>Print the answer key</source>
        <translation>Imprimir la clave de respuestas</translation>
    </message>
    <message>
        <source>Paper options</source>
        <translation>Opciones del papel</translation>
    </message>
</context>
<context>
    <name>quorvin::printing::TestPaper</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation>Clave de respuestas: %1</translation>
    </message>
    <message>
        <source>Name: ________________________________    Date: ________________</source>
        <translation>Nombre: ________________________________    Fecha: ________________</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>no se pudo escribir %1</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::AttemptsModel</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ItemAnalysisView</name>
    <message>
        <source>Item analysis of the test</source>
        <translation>Análisis de ítems de la prueba</translation>
    </message>
    <message>
        <source>The test&apos;s figures</source>
        <translation>Las cifras de la prueba</translation>
    </message>
    <message>
        <source>Count e&amp;very attempt</source>
        <translation>Contar &amp;todos los intentos</translation>
    </message>
    <message>
        <source>Count every attempt, not only each student&apos;s first</source>
        <translation>Contar todos los intentos, no solo el primero de cada estudiante</translation>
    </message>
    <message>
        <source>Export Anal&amp;ysis…</source>
        <translation>Exportar a&amp;nálisis…</translation>
    </message>
    <message>
        <source>Write the item analysis to a file</source>
        <translation>Escribir el análisis de ítems en un archivo</translation>
    </message>
    <message>
        <source>Items of the test</source>
        <translation>Ítems de la prueba</translation>
    </message>
    <message>
        <source>Double-click an item to open the test at that question.</source>
        <translation>Haga doble clic en un ítem para abrir la prueba en esa pregunta.</translation>
    </message>
    <message>
        <source>Facility and discrimination of each item</source>
        <translation>Facilidad y discriminación de cada ítem</translation>
    </message>
    <message>
        <source>Choices of the selected item</source>
        <translation>Opciones del ítem seleccionado</translation>
    </message>
    <message>
        <source>Chart of the items and choices of the selected item</source>
        <translation>Gráfico de los ítems y opciones del ítem seleccionado</translation>
    </message>
    <message>
        <source>Items, their chart and the selected item&apos;s choices</source>
        <translation>Ítems, su gráfico y las opciones del ítem seleccionado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Select an attempt at a test to analyse its questions.</source>
        <translation>Seleccione un intento de una prueba para analizar sus preguntas.</translation>
    </message>
    <message>
        <source>%1: no finished attempt to analyse.</source>
        <translation>%1: ningún intento terminado que analizar.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n attempt(s); mean %2 %, median %3 %, standard deviation %4 %; internal consistency %5 %, error ratio %6 %, standard error %7 %.</source>
        <translation>
            <numerusform>%1: %n intento; media %2 %, mediana %3 %, desviación estándar %4 %; consistencia interna %5 %, proporción de error %6 %, error estándar %7 %.</numerusform>
            <numerusform>%1: %n intentos; media %2 %, mediana %3 %, desviación estándar %4 %; consistencia interna %5 %, proporción de error %6 %, error estándar %7 %.</numerusform>
        </translation>
    </message>
    <message>
        <source>Facility and discrimination of each item (%)</source>
        <translation>Facilidad y discriminación de cada ítem (%)</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidad</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Índice de discriminación</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Item %1 is no question of a test named %2 beside its records, so it cannot be opened.</source>
        <translation>El ítem %1 no es una pregunta de ninguna prueba llamada %2 junto a sus registros, así que no se puede abrir.</translation>
    </message>
    <message>
        <source>The analysis was not written to %1 (%2).</source>
        <translation>El análisis no se escribió en %1 (%2).</translation>
    </message>
    <message>
        <source>Wrote the analysis of %1 to %2.</source>
        <translation>Se escribió el análisis de %1 en %2.</translation>
    </message>
    <message>
        <source>Export Analysis</source>
        <translation>Exportar análisis</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>The item chart cannot be shown: %1</source>
        <translation>No se puede mostrar el gráfico de los ítems: %1</translation>
    </message>
    <message>
        <source>Why the chart of the items is missing</source>
        <translation>Por qué falta el gráfico de los ítems</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::RecordsReading</name>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ResultsBrowser</name>
    <message>
        <source>Results and Progress</source>
        <translation>Resultados y progreso</translation>
    </message>
    <message>
        <source>Show the attempts of</source>
        <translation>Mostrar los intentos de</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Todos los estudiantes</translation>
    </message>
    <message>
        <source>Show the attempts at</source>
        <translation>Mostrar los intentos de la prueba</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todas las pruebas</translation>
    </message>
    <message>
        <source>Search the attempts</source>
        <translation>Buscar en los intentos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Agregar carpeta…</translation>
    </message>
    <message>
        <source>Add a folder of results records</source>
        <translation>Agregar una carpeta de registros de resultados</translation>
    </message>
    <message>
        <source>&amp;Forget Added Folders</source>
        <translation>&amp;Olvidar carpetas agregadas</translation>
    </message>
    <message>
        <source>Forget the added folders</source>
        <translation>Olvidar las carpetas agregadas</translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation>&amp;Volver a leer</translation>
    </message>
    <message>
        <source>Read the records again</source>
        <translation>Volver a leer los registros</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Estudiante:</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Prueba:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Attempts list</source>
        <translation>Lista de intentos</translation>
    </message>
    <message>
        <source>Missed questions</source>
        <translation>Preguntas falladas</translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation>Parte fija</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Hechas</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Falladas</translation>
    </message>
    <message>
        <source>Share Missed</source>
        <translation>Proporción de fallos</translation>
    </message>
    <message>
        <source>Rows of the selected record</source>
        <translation>Filas del registro seleccionado</translation>
    </message>
    <message>
        <source>Progress views</source>
        <translation>Vistas del progreso</translation>
    </message>
    <message>
        <source>Score &amp;Chart</source>
        <translation>&amp;Gráfico de puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Missed Questions</source>
        <translation>Preguntas &amp;falladas</translation>
    </message>
    <message>
        <source>Record &amp;Rows</source>
        <translation>Filas del &amp;registro</translation>
    </message>
    <message>
        <source>&amp;Item Analysis</source>
        <translation>Anál&amp;isis de ítems</translation>
    </message>
    <message>
        <source>Attempts and the views of the selected attempt</source>
        <translation>Intentos y vistas del intento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Practise Missed Questions</source>
        <translation>Pra&amp;cticar preguntas falladas</translation>
    </message>
    <message>
        <source>Write a practice test of the selected record&apos;s missed questions</source>
        <translation>Escribir una prueba de práctica con las preguntas falladas del registro seleccionado</translation>
    </message>
    <message>
        <source>&amp;Export Summary</source>
        <translation>E&amp;xportar resumen</translation>
    </message>
    <message>
        <source>Write the attempts shown to a summary file</source>
        <translation>Escribir los intentos mostrados en un archivo de resumen</translation>
    </message>
    <message>
        <source>Reading records</source>
        <translation>Leyendo registros</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v de %m archivos</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Add a Folder of Results</source>
        <translation>Agregar una carpeta de resultados</translation>
    </message>
    <message>
        <source>Reading records…</source>
        <translation>Leyendo registros…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Reading records… %n read so far.</source>
        <translation>
            <numerusform>Leyendo registros… %n leído hasta ahora.</numerusform>
            <numerusform>Leyendo registros… %n leídos hasta ahora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) read.</source>
        <translation>
            <numerusform>%n registro leído.</numerusform>
            <numerusform>%n registros leídos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) with no test and no question passed over.</source>
        <translation>
            <numerusform>Se pasó por alto %n registro sin prueba ni preguntas.</numerusform>
            <numerusform>Se pasaron por alto %n registros sin prueba ni preguntas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n más</numerusform>
            <numerusform>%n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read as records: %1.</source>
        <translation>No se leyeron como registros: %1.</translation>
    </message>
    <message>
        <source>(unreadable)</source>
        <translation>(ilegible)</translation>
    </message>
    <message>
        <source>Written before texts holding a comma were quoted: the texts of this row cannot be told apart.</source>
        <translation>Escrito antes de que los textos con coma se pusieran entre comillas: los textos de esta fila no se pueden distinguir.</translation>
    </message>
    <message numerus="yes">
        <source>A practice test needs six questions; this record holds %n.</source>
        <translation>
            <numerusform>Una prueba de práctica necesita seis preguntas; este registro tiene %n.</numerusform>
            <numerusform>Una prueba de práctica necesita seis preguntas; este registro tiene %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The practice test was not written to %1 (%2).</source>
        <translation>La prueba de práctica no se escribió en %1 (%2).</translation>
    </message>
    <message>
        <source>Wrote the practice test %1.</source>
        <translation>Se escribió la prueba de práctica %1.</translation>
    </message>
    <message>
        <source>The summary was not written to %1 (%2).</source>
        <translation>El resumen no se escribió en %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Wrote the summary of %n attempt(s) to %1.</source>
        <translation>
            <numerusform>Se escribió el resumen de %n intento en %1.</numerusform>
            <numerusform>Se escribió el resumen de %n intentos en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score chart cannot be shown: %1</source>
        <translation>No se puede mostrar el gráfico de puntuaciones: %1</translation>
    </message>
    <message>
        <source>Why the chart of the scores is missing</source>
        <translation>Por qué falta el gráfico de puntuaciones</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ResumeTest</name>
    <message>
        <source>Resume Test</source>
        <translation>Reanudar prueba</translation>
    </message>
    <message>
        <source>&amp;Unfinished tests, newest first:</source>
        <translation>Pruebas &amp;sin terminar, la más reciente primero:</translation>
    </message>
    <message>
        <source>Unfinished tests list</source>
        <translation>Lista de pruebas sin terminar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>Resume the selected test</source>
        <translation>Reanudar la prueba seleccionada</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpida</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>No unfinished tests were found under %1.</source>
        <translation>No se encontró ninguna prueba sin terminar en %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n unfinished test(s) found.</source>
        <translation>
            <numerusform>Se encontró %n prueba sin terminar.</numerusform>
            <numerusform>Se encontraron %n pruebas sin terminar.</numerusform>
        </translation>
    </message>
    <message>
        <source>(no test name)</source>
        <translation>(sin nombre de prueba)</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>no score yet</source>
        <translation>aún sin puntuación</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 answered - %5</source>
        <translation>%1 - %2 - %3 - %4 respondidas - %5</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4</source>
        <translation>%1 - %2 - %3 - %4</translation>
    </message>
    <message>
        <source>cannot be resumed: %1</source>
        <translation>no se puede reanudar: %1</translation>
    </message>
    <message>
        <source>Select an unfinished test to resume.</source>
        <translation>Seleccione una prueba sin terminar para reanudarla.</translation>
    </message>
    <message>
        <source>%1 cannot be resumed: %2.</source>
        <translation>%1 no se puede reanudar: %2.</translation>
    </message>
</context>
<context>
    <name>quorvin::progress::ScoreChart</name>
    <message>
        <source>Scores over time</source>
        <translation>Puntuaciones a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Puntuación %</translation>
    </message>
    <message>
        <source>Select an attempt or a test</source>
        <translation>Seleccione un intento o una prueba</translation>
    </message>
    <message>
        <source> (the first %1 of %2 students)</source>
        <translation> (los primeros %1 de %2 estudiantes)</translation>
    </message>
</context>
<context>
    <name>quorvin::results</name>
    <message>
        <source>Student</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondidas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(sin respuesta)</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>The results were not saved to %1 (%2).</source>
        <translation>Los resultados no se guardaron en %1 (%2).</translation>
    </message>
    <message>
        <source>Results saved: %1</source>
        <translation>Resultados guardados: %1</translation>
    </message>
</context>
<context>
    <name>quorvin::results::AnalysisCsv</name>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Media %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Mediana %</translation>
    </message>
    <message>
        <source>Standard deviation %</source>
        <translation>Desviación estándar %</translation>
    </message>
    <message>
        <source>Coefficient of internal consistency %</source>
        <translation>Coeficiente de consistencia interna %</translation>
    </message>
    <message>
        <source>Error ratio %</source>
        <translation>Proporción de error %</translation>
    </message>
    <message>
        <source>Standard error %</source>
        <translation>Error estándar %</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation>Parte fija</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Facility %</source>
        <translation>Facilidad %</translation>
    </message>
    <message>
        <source>Discrimination index %</source>
        <translation>Índice de discriminación %</translation>
    </message>
    <message>
        <source>Discriminative efficiency %</source>
        <translation>Eficiencia discriminativa %</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Times shown</source>
        <translation>Veces mostrada</translation>
    </message>
    <message>
        <source>Times chosen</source>
        <translation>Veces elegida</translation>
    </message>
    <message>
        <source>Chosen %</source>
        <translation>Elegida %</translation>
    </message>
    <message>
        <source>Chosen when shown %</source>
        <translation>Elegida al mostrarse %</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>quorvin::results::ResultsReader</name>
    <message>
        <source>cut short</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>no header line after BOR</source>
        <translation>no hay línea de cabecera después de BOR</translation>
    </message>
    <message>
        <source>lines that belong to no record (no BOR)</source>
        <translation>líneas que no pertenecen a ningún registro (sin BOR)</translation>
    </message>
    <message>
        <source>cut short (no EOR)</source>
        <translation>incompleto (sin EOR)</translation>
    </message>
    <message>
        <source>a record without EOR</source>
        <translation>un registro sin EOR</translation>
    </message>
    <message>
        <source>a row without ten fields</source>
        <translation>una fila sin diez campos</translation>
    </message>
    <message>
        <source>a first line without five fields</source>
        <translation>una primera línea sin cinco campos</translation>
    </message>
    <message>
        <source>a score that is not a number</source>
        <translation>una puntuación que no es un número</translation>
    </message>
    <message>
        <source>a date and time that is not a date</source>
        <translation>una fecha y hora que no es una fecha</translation>
    </message>
</context>
<context>
    <name>quorvin::results::ResumableRun</name>
    <message>
        <source>it is cut short</source>
        <translation>le falta el final</translation>
    </message>
    <message>
        <source>a row does not read as ten fields</source>
        <translation>una fila no se lee como diez campos</translation>
    </message>
    <message>
        <source>it has no unanswered question</source>
        <translation>no tiene ninguna pregunta sin responder</translation>
    </message>
    <message>
        <source>it has answers after an unanswered question</source>
        <translation>tiene respuestas después de una pregunta sin responder</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
</context>
<context>
    <name>quorvin::results::RunJournal</name>
    <message>
        <source>its record cannot be read (%1)</source>
        <translation>su registro no se puede leer (%1)</translation>
    </message>
    <message>
        <source>its record is not a finished record</source>
        <translation>su registro no es un registro terminado</translation>
    </message>
    <message>
        <source>its record&apos;s stamp is not the one it names</source>
        <translation>la marca de tiempo de su registro no es la que indica</translation>
    </message>
    <message>
        <source>it holds more than one record</source>
        <translation>contiene más de un registro</translation>
    </message>
    <message>
        <source>it holds %1 unfinished records, not one</source>
        <translation>contiene %1 registros sin terminar, no uno</translation>
    </message>
    <message>
        <source>it is no run journal</source>
        <translation>no es un diario de sesión</translation>
    </message>
    <message>
        <source>it is written in another format (%1)</source>
        <translation>está escrito en otro formato (%1)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>it ends before its record</source>
        <translation>termina antes de su registro</translation>
    </message>
    <message>
        <source>a line is no key and value: %1</source>
        <translation>una línea no es clave y valor: %1</translation>
    </message>
    <message>
        <source>the key %1 comes twice</source>
        <translation>la clave %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the key %1 is unknown</source>
        <translation>la clave %1 es desconocida</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>falta la clave %1</translation>
    </message>
    <message>
        <source>%1 is no time limit</source>
        <translation>%1 no es un tiempo límite</translation>
    </message>
    <message>
        <source>%1 is no number of questions</source>
        <translation>%1 no es un número de preguntas</translation>
    </message>
    <message>
        <source>%1 is neither 0 nor 1</source>
        <translation>%1 no es ni 0 ni 1</translation>
    </message>
    <message>
        <source>%1 is no number of seconds left</source>
        <translation>%1 no es un número de segundos restantes</translation>
    </message>
    <message>
        <source>%1 is no phase of a run</source>
        <translation>%1 no es una fase de una sesión</translation>
    </message>
    <message>
        <source>the key %1 belongs to a finishing run</source>
        <translation>la clave %1 es propia de una sesión que está terminando</translation>
    </message>
    <message>
        <source>it names no results file</source>
        <translation>no indica ningún archivo de resultados</translation>
    </message>
    <message>
        <source>its record is cut short</source>
        <translation>a su registro le falta el final</translation>
    </message>
</context>
<context>
    <name>quorvin::results::RunJournalStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>quorvin::results::StoredRecord</name>
    <message>
        <source>Question #</source>
        <translation>N.º de pregunta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation>Parte fija</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Answer Chosen</source>
        <translation>Respuesta elegida</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>Opción 1</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>Opción 2</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>Opción 3</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>Opción 4</translation>
    </message>
</context>
<context>
    <name>quorvin::taking::ExamTimeLeft</name>
    <message>
        <source>1 minute left.</source>
        <translation>Queda 1 minuto.</translation>
    </message>
    <message>
        <source>%1 minutes left.</source>
        <translation>Quedan %1 minutos.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Quedan %1</translation>
    </message>
</context>
<context>
    <name>quorvin::taking::RunJournalKeeper</name>
    <message>
        <source>The run journal %1 cannot be read (%2) nor moved aside (%3).</source>
        <translation>El diario de sesión %1 no se puede leer (%2) ni apartar (%3).</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be read (%2); it was moved to %3.</source>
        <translation>El diario de sesión %1 no se puede leer (%2); se movió a %3.</translation>
    </message>
    <message>
        <source>The results of an interrupted test were not saved to %1 (%2).</source>
        <translation>Los resultados de una prueba interrumpida no se guardaron en %1 (%2).</translation>
    </message>
    <message>
        <source>Results saved: %1</source>
        <translation>Resultados guardados: %1</translation>
    </message>
    <message>
        <source>A test was interrupted at question %1 of %2: %3, %4. File -&gt; Resume Test continues it.</source>
        <translation>Una prueba se interrumpió en la pregunta %1 de %2: %3, %4. Archivo -&gt; Reanudar prueba la continúa.</translation>
    </message>
    <message>
        <source>The run journal %1 was not written (%2).</source>
        <translation>El diario de sesión %1 no se escribió (%2).</translation>
    </message>
    <message>
        <source>The run journal %1 could not be removed.</source>
        <translation>El diario de sesión %1 no se pudo eliminar.</translation>
    </message>
</context>
<context>
    <name>quorvin::ui</name>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Pruebas (*.csv)</translation>
    </message>
    <message>
        <source>%1: no drive holds this file.</source>
        <translation>%1: ninguna unidad contiene este archivo.</translation>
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
        <translation>Ayuda de Quorvin</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
<context>
    <name>quorvin::ui::StatusNote</name>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
</context>
</TS>
