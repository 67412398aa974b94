<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ColourLine</name>
    <message>
        <source>Type a color code or a color name</source>
        <translation>Escriba un código de color o el nombre de un color</translation>
    </message>
    <message>
        <source>Too long for a color: at most %1 characters</source>
        <translation>Demasiado largo para ser un color: como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Not a color; type a code such as %1, or a color name</source>
        <translation>No es un color; escriba un código como %1 o el nombre de un color</translation>
    </message>
    <message>
        <source>Type a color</source>
        <translation>Escribir un color</translation>
    </message>
</context>
<context>
    <name>ColourRefusal</name>
    <message>
        <source>&apos;%1&apos; is not a color.</source>
        <translation>«%1» no es un color.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has transparency (alpha %2); colors here are opaque.</source>
        <translation>«%1» tiene transparencia (alfa %2); aquí los colores son opacos.</translation>
    </message>
    <message>
        <source>%1 has transparency (alpha %2); colors here are opaque</source>
        <translation>%1 tiene transparencia (alfa %2); aquí los colores son opacos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no color of its own; colors here are opaque.</source>
        <translation>«%1» no tiene color propio; aquí los colores son opacos.</translation>
    </message>
    <message>
        <source>%1 has no color of its own; colors here are opaque</source>
        <translation>%1 no tiene color propio; aquí los colores son opacos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for the color of the text around it, unknown here.</source>
        <translation>«%1» representa el color del texto que lo rodea, desconocido aquí.</translation>
    </message>
    <message>
        <source>%1 stands for the color of the text around it, unknown here</source>
        <translation>%1 representa el color del texto que lo rodea, desconocido aquí</translation>
    </message>
    <message>
        <source>The text is longer than any color (more than %1 bytes).</source>
        <translation>El texto es más largo que cualquier color (más de %1 bytes).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than one color; give one.</source>
        <translation>«%1» contiene más de un color; indique solo uno.</translation>
    </message>
    <message>
        <source>%1 holds more than one color</source>
        <translation>%1 contiene más de un color</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes a value from elsewhere (var(), env() or attr()), unknown here.</source>
        <translation>«%1» toma un valor de otro lugar (var(), env() o attr()), desconocido aquí.</translation>
    </message>
    <message>
        <source>%1 takes a value from elsewhere (var(), env() or attr()), unknown here</source>
        <translation>%1 toma un valor de otro lugar (var(), env() o attr()), desconocido aquí</translation>
    </message>
</context>
<context>
    <name>ContrastView</name>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>How well text in the window&apos;s color reads on a background color</source>
        <translation>Lo bien que se lee el texto del color de la ventana sobre un color de fondo</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Large and normal text in the window&apos;s color on the background color</source>
        <translation>Texto grande y normal del color de la ventana sobre el color de fondo</translation>
    </message>
    <message>
        <source>Large text, 18 points</source>
        <translation>Texto grande, 18 puntos</translation>
    </message>
    <message>
        <source>Normal text, 12 points: the quick brown fox</source>
        <translation>Texto normal, 12 puntos: el veloz murciélago</translation>
    </message>
    <message>
        <source>Positive for dark text on a light background, negative for light text on a dark one</source>
        <translation>Positivo para texto oscuro sobre fondo claro, negativo para texto claro sobre fondo oscuro</translation>
    </message>
    <message>
        <source>Background color swatch</source>
        <translation>Muestra del color de fondo</translation>
    </message>
    <message>
        <source>&amp;Paste Background</source>
        <translation>&amp;Pegar fondo</translation>
    </message>
    <message>
        <source>Take the background color from the clipboard (Ctrl+V)</source>
        <translation>Tomar el color de fondo del portapapeles (Control+V)</translation>
    </message>
    <message>
        <source>P&amp;ick Background</source>
        <translation>&amp;Tomar fondo</translation>
    </message>
    <message>
        <source>Pick the background color from the screen (Ctrl+P)</source>
        <translation>Tomar el color de fondo de la pantalla (Control+P)</translation>
    </message>
    <message>
        <source>&amp;Swap Colors</source>
        <translation>&amp;Intercambiar colores</translation>
    </message>
    <message>
        <source>The window takes the background color, and the background the window&apos;s color</source>
        <translation>La ventana toma el color de fondo, y el fondo el color de la ventana</translation>
    </message>
    <message>
        <source>&amp;Nearest AA Color</source>
        <translation>Color AA más &amp;cercano</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to the nearest color that reaches AA for normal text on this background</source>
        <translation>Poner en la ventana el color más cercano que alcanza AA para texto normal sobre este fondo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Contrast ratio %1</source>
        <translation>Relación de contraste %1</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a level, the ratio it asks for, and whether the pair passes</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>APCA Lc %1</source>
        <translation>APCA Lc %1</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the background stays.</source>
        <translation>No hay ningún código de color en el portapapeles: el fondo no cambia.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer.</source>
        <translation>El programa que tiene el portapapeles no responde.</translation>
    </message>
    <message>
        <source>No web-safe color reaches AA on this background.</source>
        <translation>Ningún color seguro para web alcanza AA sobre este fondo.</translation>
    </message>
    <message>
        <source>No color reaches AA on this background.</source>
        <translation>Ningún color alcanza AA sobre este fondo.</translation>
    </message>
    <message>
        <source>The window&apos;s color already reaches AA on this background.</source>
        <translation>El color de la ventana ya alcanza AA sobre este fondo.</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1; the background stays.</source>
        <translation>No hay un color opaco en el portapapeles: %1; el fondo no cambia.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>at no value</source>
        <translation>en ningún valor</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between two runs of values</comment>
        <translation> y </translation>
    </message>
    <message>
        <source>Large text, 14 points bold</source>
        <translation>Texto grande, 14 puntos en negrita</translation>
    </message>
    <message>
        <source>What APCA&apos;s simple guidance allows at this Lc</source>
        <translation>Lo que la guía simple de APCA permite con este Lc</translation>
    </message>
    <message>
        <source>Text color swatch</source>
        <translation>Muestra del color del texto</translation>
    </message>
    <message>
        <source>Where this bar reaches AA and AAA for normal text, the other two held</source>
        <translation>Dónde esta barra alcanza AA y AAA para texto normal, con las otras dos fijas</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to this one</source>
        <translation>Poner este color en la ventana</translation>
    </message>
    <message>
        <source>Take this color as the background</source>
        <translation>Tomar este color como fondo</translation>
    </message>
    <message>
        <source>reaches AAA</source>
        <translation>alcanza AAA</translation>
    </message>
    <message>
        <source>reaches AA</source>
        <translation>alcanza AA</translation>
    </message>
    <message>
        <source>%1: AA %2, AAA %3; now %4, %5</source>
        <comment>a channel, where it reaches AA, where AAA, its value, and what it reaches</comment>
        <translation>%1: AA %2, AAA %3; ahora %4, %5</translation>
    </message>
    <message>
        <source>No text color reaches it</source>
        <translation>Ningún color de texto lo alcanza</translation>
    </message>
    <message>
        <source>No background reaches it</source>
        <translation>Ningún fondo lo alcanza</translation>
    </message>
    <message>
        <source>Text %1, %2</source>
        <translation>Texto %1, %2</translation>
    </message>
    <message>
        <source>Background %1, %2</source>
        <translation>Fondo %1, %2</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: the text is %1, the nearest to %2. Uncheck Web Safe Only to swap them exactly.</source>
        <translation>La ventana solo admite colores seguros para web: el texto es %1, el más cercano a %2. Desmarque «Solo seguros para web» para intercambiarlos con exactitud.</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>Pegar te&amp;xto</translation>
    </message>
    <message>
        <source>Take the text color from the clipboard (Ctrl+Shift+V); one with transparency is taken as it is seen over the background</source>
        <translation>Tomar el color del texto del portapapeles (Control+Mayúsculas+V); uno con transparencia se toma como se ve sobre el fondo</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4: the window takes that color.</source>
        <translation>%1 con alfa %2 sobre %3 se ve como %4: la ventana toma ese color.</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the text stays.</source>
        <translation>No hay ningún código de color en el portapapeles: el texto no cambia.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no colour reaches the level</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Drag the color out, or right-click to copy it</source>
        <translation>Arrastre el color fuera, o haga clic derecho para copiarlo</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Más cercano</translation>
    </message>
    <message>
        <source>Text color being worked out</source>
        <translation>Calculando el color del texto</translation>
    </message>
    <message>
        <source>Background being worked out</source>
        <translation>Calculando el fondo</translation>
    </message>
    <message>
        <source>Nothing to take: no color reaches this level here</source>
        <translation>Nada que tomar: ningún color alcanza este nivel aquí</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4; the window holds only web-safe colors and takes %5, the nearest.</source>
        <translation>%1 con alfa %2 sobre %3 se ve como %4; la ventana solo admite colores seguros para la web y toma %5, el más cercano.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Copiar como %1</translation>
    </message>
    <message>
        <source>Text %1 on background %2</source>
        <translation>Texto %1 sobre fondo %2</translation>
    </message>
</context>
<context>
    <name>ExactTextComboBox</name>
    <message>
        <source>%1 list</source>
        <translation>Lista de %1</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>%1, %2 of %3</source>
        <comment>a color&apos;s code, its place and how many there are</comment>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 of %4</source>
        <comment>a color&apos;s code, its name, its place and how many there are</comment>
        <translation>%1, %2, %3 de %4</translation>
    </message>
</context>
<context>
    <name>PaletteView</name>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>The colors kept for later, in the order they were kept</source>
        <translation>Los colores guardados para después, en el orden en que se guardaron</translation>
    </message>
    <message>
        <source>Kept colors</source>
        <translation>Colores guardados</translation>
    </message>
    <message>
        <source>No colors kept yet. Press Ctrl+D in the main window to keep its color, or drop a color here.</source>
        <translation>Aún no hay colores guardados. Pulse Ctrl+D en la ventana principal para guardar su color, o suelte un color aquí.</translation>
    </message>
    <message>
        <source>Enter or a click sets the window&apos;s color. F2 names a color, Delete removes it (Ctrl+Z brings it back), Ctrl+Up and Ctrl+Down move it.</source>
        <translation>Intro o un clic pone el color de la ventana. F2 da nombre a un color, Supr lo quita (Ctrl+Z lo devuelve), Ctrl+Arriba y Ctrl+Abajo lo mueven.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Keep the colors of a GIMP palette, a style sheet or any text file</source>
        <translation>Guardar los colores de una paleta de GIMP, una hoja de estilos o cualquier archivo de texto</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Save the colors as a GIMP palette, CSS custom properties or lines of text</source>
        <translation>Guardar los colores como paleta de GIMP, propiedades personalizadas de CSS o líneas de texto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>&amp;Keep the Window&apos;s Color</source>
        <translation>&amp;Guardar el color de la ventana</translation>
    </message>
    <message>
        <source>&amp;Use Color</source>
        <translation>&amp;Usar color</translation>
    </message>
    <message>
        <source>&amp;Name...</source>
        <translation>&amp;Nombrar...</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Subi&amp;r</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: it shows %1, the nearest to %2. Uncheck Web Safe Only to have it exactly.</source>
        <translation>La ventana solo admite colores seguros para la web: muestra %1, el más cercano a %2. Desmarque «Solo seguros para web» para tenerlo exacto.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombrar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>No color code in what was dropped: nothing was kept.</source>
        <translation>No hay ningún código de color en lo que se soltó: no se guardó nada.</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>No hay ningún color opaco en lo que se soltó: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to hold a list of colors.</source>
        <translation>%1 es demasiado grande para ser una lista de colores.</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: line %2 is neither a color nor a comment.</source>
        <translation>%1 no es una paleta de GIMP que se pueda leer: la línea %2 no es ni un color ni un comentario.</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: it is not UTF-8 text.</source>
        <translation>%1 no es una paleta de GIMP que se pueda leer: no es texto UTF-8.</translation>
    </message>
    <message>
        <source>No colors found in %1: nothing was kept.</source>
        <translation>No se encontraron colores en %1: no se guardó nada.</translation>
    </message>
    <message>
        <source>Colors kept from %1: %2.</source>
        <translation>Colores guardados de %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another folder.</source>
        <translation>No se pudo escribir %1: %2. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Colors saved in %1: %2.</source>
        <translation>Colores guardados en %1: %2.</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Importar colores</translation>
    </message>
    <message>
        <source>Palettes and style sheets (*.gpl *.css *.scss *.less *.html *.svg *.txt);;All files (*)</source>
        <translation>Paletas y hojas de estilos (*.gpl *.css *.scss *.less *.html *.svg *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta de GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propiedades personalizadas de CSS (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one color a line (*.txt)</source>
        <translation>Texto sin formato, un color por línea (*.txt)</translation>
    </message>
    <message>
        <source>Export Colors</source>
        <translation>Exportar colores</translation>
    </message>
</context>
<context>
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped.</source>
        <translation>El selector de color de la pantalla se detuvo.</translation>
    </message>
    <message>
        <source>The screen color picker gave no color.</source>
        <translation>El selector de color de la pantalla no dio ningún color.</translation>
    </message>
    <message>
        <source>No screen color picker is available.</source>
        <translation>No hay ningún selector de color de la pantalla disponible.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>Another program holds the mouse or keyboard.</source>
        <translation>Otro programa retiene el ratón o el teclado.</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>Aquí no se puede leer la pantalla.</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>the copied color could not be kept after Exit: %1 could not be started (%2); install tintory again.</source>
        <translation>el color copiado no se pudo conservar después de Salir: no se pudo iniciar %1 (%2); vuelva a instalar tintory.</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>it could not open the display</source>
        <translation>no pudo abrir la pantalla</translation>
    </message>
    <message>
        <source>another program copied meanwhile</source>
        <translation>otro programa copió entretanto</translation>
    </message>
    <message>
        <source>it ended without holding the clipboard</source>
        <translation>terminó sin tomar el portapapeles</translation>
    </message>
    <message>
        <source>the copied color could not be kept after Exit: %1 did not take the clipboard (%2).</source>
        <translation>el color copiado no se pudo conservar después de Salir: %1 no tomó el portapapeles (%2).</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLOR</translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation>Al cerrar la ventana, escribir su color en la salida estándar tal como lo copia Control+C.</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FORMA</translation>
    </message>
    <message>
        <source>Open no window: pick a color from the screen as Ctrl+P does, write it to standard output and exit.</source>
        <translation>No abrir ninguna ventana: tomar un color de la pantalla como hace Control+P, escribirlo en la salida estándar y salir.</translation>
    </message>
    <message>
        <source>With --pick, put the color on the clipboard too.</source>
        <translation>Con --pick, poner también el color en el portapapeles.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, among them:
  -platform NAME    Open the window on this platform: xcb, wayland, offscreen.
  -style NAME       Draw the controls in this style, e.g. Fusion.
  -display DISPLAY  The X server to use (X11 only).
</source>
        <translation>También funcionan las opciones propias de Qt, entre ellas:
  -platform NOMBRE  Abrir la ventana en esta plataforma: xcb, wayland, offscreen.
  -style NOMBRE     Dibujar los controles con este estilo, p. ej. Fusion.
  -display DISPLAY  El servidor X que se usa (solo X11).
</translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation>Las teclas y los controles se describen en la página de manual tintory(1), en inglés:
man tintory
</translation>
    </message>
    <message>
        <source>Try &apos;tintory --help&apos; for the options.</source>
        <translation>Pruebe «tintory --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation>--copy solo funciona con --pick: la ventana copia con Control+C.</translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation>Tintory, un mezclador de colores para páginas web: tres barras de desplazamiento
ajustan el rojo, el verde y el azul, y la ventana muestra el color, su código, su
nombre y si es seguro para web.</translation>
    </message>
    <message>
        <source>TEXT&gt; &lt;BACKGROUND</source>
        <translation>TEXTO&gt; &lt;FONDO</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here. With --contrast: 0 when the pair reaches AA for normal text,
1 when it does not.
</source>
        <translation>Estado de salida: 0 si se cerró la ventana o se tomó un color; 1 si se abandonó la
toma o no se encontró ninguna pantalla; 2 si una opción o un color es incorrecto;
3 si aquí no se puede tomar ningún color. Con --contrast: 0 si el par alcanza AA para
texto normal, 1 si no.
</translation>
    </message>
    <message>
        <source>--contrast takes two colors, the text&apos;s and the background&apos;s, e.g. --contrast &apos;#336699&apos; white.</source>
        <translation>--contrast acepta dos colores, el del texto y el del fondo, p. ej. --contrast &apos;#336699&apos; white.</translation>
    </message>
    <message>
        <source>--contrast opens no window; of the other options it only works with --web-safe.</source>
        <translation>--contrast no abre ninguna ventana; de las demás opciones solo funciona con --web-safe.</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set); start tintory from a desktop session, or name a display with -display or a platform with -platform.</source>
        <translation>no se encontró ninguna pantalla (DISPLAY no está definida); inicie tintory desde una sesión de escritorio o indique una pantalla con -display o una plataforma con -platform.</translation>
    </message>
    <message>
        <source>cannot open the X display &apos;%1&apos;; start tintory from a desktop session, or name a display that is running with DISPLAY or -display.</source>
        <translation>no se puede abrir la pantalla X «%1»; inicie tintory desde una sesión de escritorio o indique con DISPLAY o -display una pantalla que esté en marcha.</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (XDG_RUNTIME_DIR is not set); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>no se puede conectar con la pantalla Wayland «%1» (XDG_RUNTIME_DIR no está definida); inicie tintory desde una sesión de escritorio o indique con WAYLAND_DISPLAY un compositor en marcha.</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (no compositor at %2); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>no se puede conectar con la pantalla Wayland «%1» (no hay ningún compositor en %2); inicie tintory desde una sesión de escritorio o indique con WAYLAND_DISPLAY un compositor en marcha.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: %2 takes hex, rgb, hsl or oklch.</source>
        <translation>«%1» no es un formato: %2 acepta hex, rgb, hsl u oklch.</translation>
    </message>
    <message>
        <source>%1 takes any CSS color: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name.</source>
        <translation>%1 acepta cualquier color CSS: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() o un nombre.</translation>
    </message>
    <message>
        <source>Start showing COLOR, given as a paste takes it: any CSS color (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name) or r, g, b.</source>
        <translation>Empezar mostrando COLOR, escrito como se acepta al pegar: cualquier color CSS (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() o un nombre) o r, g, b.</translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick or --convert, write the nearest web-safe color.</source>
        <translation>Empezar en el modo «Solo seguros para web», con el color redondeado a seguro para web; con --pick o --convert, escribir el color seguro para web más cercano.</translation>
    </message>
    <message>
        <source>The form --print, --pick and --convert write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation>La forma en que --print, --pick y --convert escriben el color: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) u oklch (oklch(l% c h)).</translation>
    </message>
    <message>
        <source>Open no window: write the color of TEXT (any CSS color) in the form --format names, #RRGGBB without it. With - as TEXT, convert each line of standard input, one answer a line.</source>
        <translation>No abrir ninguna ventana: escribir el color de TEXTO (cualquier color CSS) en la forma que indica --format, #RRGGBB sin ella. Con - como TEXTO, convertir cada línea de la entrada estándar, una respuesta por línea.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>--convert takes one color, or - to read one color a line from standard input.</source>
        <translation>--convert toma un color, o - para leer un color por línea de la entrada estándar.</translation>
    </message>
    <message>
        <source>--convert opens no window; of the other options it only works with --format and --web-safe.</source>
        <translation>--convert no abre ninguna ventana; de las demás opciones solo funciona con --format y --web-safe.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>passes: none</source>
        <translation>cumple: ninguno</translation>
    </message>
    <message>
        <source>passes: %1</source>
        <comment>the levels a pair of colors reaches</comment>
        <translation>cumple: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the levels reached</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>%1 opens the window with a color; it does not work with %2.</source>
        <translation>%1 abre la ventana con un color; no funciona con %2.</translation>
    </message>
    <message>
        <source>Open no window: write the contrast ratio of TEXT on BACKGROUND, the levels it reaches, its APCA Lc and, when it falls short of AA for normal text, the nearest color that reaches it (web-safe with --web-safe), and for AAA too. A TEXT with transparency is measured as seen over BACKGROUND.</source>
        <translation>No abrir ninguna ventana: escribir la relación de contraste de TEXTO sobre FONDO, los niveles que alcanza, su Lc APCA y, si no llega a AA para texto normal, el color más cercano que lo alcanza (seguro para web con --web-safe), y lo mismo para AAA. Un TEXTO con transparencia se mide como se ve sobre FONDO.</translation>
    </message>
    <message>
        <source>Open no window: keep the color of TEXT (any CSS color, web-safe with --web-safe) at the end of the palette. With - as TEXT, keep one color a line of standard input.</source>
        <translation>No abrir ninguna ventana: guardar el color de TEXTO (cualquier color CSS, seguro para web con --web-safe) al final de la paleta. Con - como TEXTO, guardar un color por línea de la entrada estándar.</translation>
    </message>
    <message>
        <source>Open no window: write the kept colors, one a line, in the form --format names (#RRGGBB without it), each followed by a tab and its name when it has one; --format gpl writes a GIMP palette, --format css CSS custom properties.</source>
        <translation>No abrir ninguna ventana: escribir los colores guardados, uno por línea, en la forma que indica --format (#RRGGBB sin ella), cada uno seguido de un tabulador y su nombre cuando lo tiene; --format gpl escribe una paleta de GIMP, --format css propiedades personalizadas de CSS.</translation>
    </message>
    <message>
        <source>With --keep and --palette: 1 when the palette cannot be read or written.
</source>
        <translation>Con --keep y --palette: 1 si la paleta no se puede leer o escribir.
</translation>
    </message>
    <message>
        <source>--format only works with --print, --pick, --convert or --palette.</source>
        <translation>--format solo funciona con --print, --pick, --convert o --palette.</translation>
    </message>
    <message>
        <source>--keep takes one color, or - to read one color a line from standard input.</source>
        <translation>--keep toma un color, o - para leer un color por línea de la entrada estándar.</translation>
    </message>
    <message>
        <source>--keep opens no window; of the other options it only works with --web-safe.</source>
        <translation>--keep no abre ninguna ventana; de las demás opciones solo funciona con --web-safe.</translation>
    </message>
    <message>
        <source>--palette opens no window; of the other options it only works with --format.</source>
        <translation>--palette no abre ninguna ventana; de las demás opciones solo funciona con --format.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: with --palette, %2 takes hex, rgb, hsl, oklch, gpl or css.</source>
        <translation>«%1» no es un formato: con --palette, %2 acepta hex, rgb, hsl, oklch, gpl o css.</translation>
    </message>
    <message>
        <source>nearest: none, no web-safe color reaches %1 on this background</source>
        <translation>más cercano: ninguno, ningún color seguro para web alcanza %1 sobre este fondo</translation>
    </message>
    <message>
        <source>nearest: none, no color reaches %1 on this background</source>
        <translation>más cercano: ninguno, ningún color alcanza %1 sobre este fondo</translation>
    </message>
    <message>
        <source>nearest AAA: none, no web-safe color reaches %1 on this background</source>
        <translation>más cercano AAA: ninguno, ningún color seguro para web alcanza %1 sobre este fondo</translation>
    </message>
    <message>
        <source>nearest AAA: none, no color reaches %1 on this background</source>
        <translation>más cercano AAA: ninguno, ningún color alcanza %1 sobre este fondo</translation>
    </message>
    <message>
        <source>nearest: %1 (web-safe) reaches %2</source>
        <translation>más cercano: %1 (seguro para web) alcanza %2</translation>
    </message>
    <message>
        <source>nearest: %1 reaches %2</source>
        <translation>más cercano: %1 alcanza %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 (web-safe) reaches %2</source>
        <translation>más cercano AAA: %1 (seguro para web) alcanza %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 reaches %2</source>
        <translation>más cercano AAA: %1 alcanza %2</translation>
    </message>
    <message>
        <source>seen: %1, %2 at alpha %3 over %4</source>
        <comment>the color seen, the text&apos;s color, its alpha, the background</comment>
        <translation>se ve: %1, %2 con alfa %3 sobre %4</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>no se puede leer la entrada estándar: %1</translation>
    </message>
</context>
<context>
    <name>contrastwords</name>
    <message>
        <source>AA normal text</source>
        <translation>AA texto normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA texto grande</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texto normal</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA texto grande</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>No textual</translation>
    </message>
    <message>
        <source>Body text, as preferred (Lc 90 or more)</source>
        <translation>Cuerpo de texto, recomendado (Lc 90 o más)</translation>
    </message>
    <message>
        <source>Body text, at the least (Lc 75)</source>
        <translation>Cuerpo de texto, mínimo (Lc 75)</translation>
    </message>
    <message>
        <source>Other content text, not body text (Lc 60)</source>
        <translation>Otro texto de contenido, no para cuerpo de texto (Lc 60)</translation>
    </message>
    <message>
        <source>Large headlines only (Lc 45)</source>
        <translation>Solo titulares grandes (Lc 45)</translation>
    </message>
    <message>
        <source>Non-text only, not for text (Lc 30)</source>
        <translation>Solo no textual, no para texto (Lc 30)</translation>
    </message>
    <message>
        <source>Not for text (below Lc 30)</source>
        <translation>No apto para texto (menos de Lc 30)</translation>
    </message>
</context>
<context>
    <name>frmTintory</name>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Decimal RGB</source>
        <translation>RGB decimal</translation>
    </message>
    <message>
        <source>Web Safe</source>
        <translation>Seguro para web</translation>
    </message>
    <message>
        <source>&amp;Paste color</source>
        <translation>&amp;Pegar color</translation>
    </message>
    <message>
        <source>Pick from the &amp;screen</source>
        <translation>Tomar de la pan&amp;talla</translation>
    </message>
    <message>
        <source>No color code in the clipboard</source>
        <translation>No hay ningún código de color en el portapapeles</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer</source>
        <translation>El programa que tiene el portapapeles no responde</translation>
    </message>
    <message>
        <source>No color code in the selection</source>
        <translation>No hay ningún código de color en la selección</translation>
    </message>
    <message>
        <source>The program holding the selection does not answer</source>
        <translation>El programa que tiene la selección no responde</translation>
    </message>
    <message>
        <source>No color code in what was dropped</source>
        <translation>No hay ningún código de color en lo que se soltó</translation>
    </message>
    <message>
        <source>&amp;Copy as %1</source>
        <translation>&amp;Copiar como %1</translation>
    </message>
    <message>
        <source>Copy as &amp;%1</source>
        <translation>Copiar como &amp;%1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Websafe Color Tintory</source>
        <translation>Tintory – colores seguros para web</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>Drag the color out, or drop one here.
Ctrl+C copies it, Ctrl+V pastes one, Ctrl+P picks one from the screen;
the right button opens the menu.</source>
        <translation>Arrastre el color hacia fuera, o suelte uno aquí.
Control+C lo copia, Control+V pega uno, Control+P toma uno de la pantalla;
el botón derecho abre el menú.</translation>
    </message>
    <message>
        <source>&amp;Make Safe</source>
        <translation>&amp;Hacer seguro</translation>
    </message>
    <message>
        <source>&amp;Web Safe Only</source>
        <translation>Solo seguros para &amp;web</translation>
    </message>
    <message>
        <source>Name of Color</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>Web Safe?</source>
        <translation>¿Seguro para web?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Tintory color mixer</source>
        <translation>Mezclador de colores Tintory</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>Muestra de color</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Código del color</translation>
    </message>
    <message>
        <source>Name of color</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>Web safe</source>
        <translation>Seguro para web</translation>
    </message>
    <message>
        <source>Code format</source>
        <translation>Formato del código</translation>
    </message>
    <message>
        <source>Brighten</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Make Safe</source>
        <translation>Hacer seguro</translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation>Solo seguros para web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Con&amp;trast...</source>
        <translation>Co&amp;ntraste...</translation>
    </message>
    <message>
        <source>Use as &amp;Background</source>
        <translation>Usar como &amp;fondo</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1</source>
        <translation>No hay un color opaco en el portapapeles: %1</translation>
    </message>
    <message>
        <source>No opaque color in the selection: %1</source>
        <translation>No hay un color opaco en la selección: %1</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>No hay un color opaco en lo que se soltó: %1</translation>
    </message>
    <message>
        <source>&amp;Keep Color</source>
        <translation>&amp;Guardar color</translation>
    </message>
    <message>
        <source>Kept %1 in the palette (Ctrl+Shift+O shows it)</source>
        <translation>%1 guardado en la paleta (Ctrl+Mayús+O la muestra)</translation>
    </message>
    <message>
        <source>Type a co&amp;lor...</source>
        <translation>&amp;Escribir un color...</translation>
    </message>
    <message>
        <source>P&amp;alette...</source>
        <translation>Pa&amp;leta...</translation>
    </message>
</context>
<context>
    <name>palette</name>
    <message>
        <source>%1 is not a color palette: it is not UTF-8 text. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 no es una paleta de colores: no es texto UTF-8. Se deja tal como está; apártelo para guardar colores en una paleta nueva.</translation>
    </message>
    <message>
        <source>%1 is not a color palette: its first line is not &apos;GIMP Palette&apos;. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 no es una paleta de colores: su primera línea no es «GIMP Palette». Se deja tal como está; apártelo para guardar colores en una paleta nueva.</translation>
    </message>
    <message>
        <source>%1 is not a color palette: line %2 is not understood. It is left as it is; mend that line or move the file aside to keep colors.</source>
        <translation>%1 no es una paleta de colores: la línea %2 no se entiende. Se deja tal como está; corrija esa línea o aparte el archivo para guardar colores.</translation>
    </message>
    <message>
        <source>The palette %1 cannot be read (%2); check that you may read it.</source>
        <translation>La paleta %1 no se puede leer (%2); compruebe que tiene permiso para leerla.</translation>
    </message>
    <message>
        <source>The palette %1 cannot be written (%2); nothing on disk was changed. Check that its folder may be written and the disk is not full.</source>
        <translation>La paleta %1 no se puede escribir (%2); no se cambió nada en el disco. Compruebe que se puede escribir en su carpeta y que el disco no está lleno.</translation>
    </message>
    <message>
        <source>The palette %1 is being changed by another program, which has not finished; try again in a moment.</source>
        <translation>Otro programa está cambiando la paleta %1 y aún no ha terminado; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>no se puede crear su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>The folder %1 for the palette cannot be made; check that you may write in the folder above it.</source>
        <translation>No se puede crear la carpeta %1 de la paleta; compruebe que puede escribir en la carpeta que la contiene.</translation>
    </message>
</context>
</TS>
