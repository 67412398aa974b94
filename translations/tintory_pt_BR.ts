<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ColourLine</name>
    <message>
        <source>Type a color code or a color name</source>
        <translation>Digite um código de cor ou o nome de uma cor</translation>
    </message>
    <message>
        <source>Too long for a color: at most %1 characters</source>
        <translation>Longo demais para uma cor: no máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Not a color; type a code such as %1, or a color name</source>
        <translation>Não é uma cor; digite um código como %1 ou o nome de uma cor</translation>
    </message>
    <message>
        <source>Type a color</source>
        <translation>Digitar uma cor</translation>
    </message>
</context>
<context>
    <name>ColourRefusal</name>
    <message>
        <source>&apos;%1&apos; is not a color.</source>
        <translation>“%1” não é uma cor.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has transparency (alpha %2); colors here are opaque.</source>
        <translation>“%1” tem transparência (alfa %2); aqui as cores são opacas.</translation>
    </message>
    <message>
        <source>%1 has transparency (alpha %2); colors here are opaque</source>
        <translation>%1 tem transparência (alfa %2); aqui as cores são opacas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no color of its own; colors here are opaque.</source>
        <translation>“%1” não tem cor própria; aqui as cores são opacas.</translation>
    </message>
    <message>
        <source>%1 has no color of its own; colors here are opaque</source>
        <translation>%1 não tem cor própria; aqui as cores são opacas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for the color of the text around it, unknown here.</source>
        <translation>“%1” representa a cor do texto ao redor, desconhecida aqui.</translation>
    </message>
    <message>
        <source>%1 stands for the color of the text around it, unknown here</source>
        <translation>%1 representa a cor do texto ao redor, desconhecida aqui</translation>
    </message>
    <message>
        <source>The text is longer than any color (more than %1 bytes).</source>
        <translation>O texto é mais longo que qualquer cor (mais de %1 bytes).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than one color; give one.</source>
        <translation>“%1” contém mais de uma cor; informe apenas uma.</translation>
    </message>
    <message>
        <source>%1 holds more than one color</source>
        <translation>%1 contém mais de uma cor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes a value from elsewhere (var(), env() or attr()), unknown here.</source>
        <translation>“%1” usa um valor de outro lugar (var(), env() ou attr()), desconhecido aqui.</translation>
    </message>
    <message>
        <source>%1 takes a value from elsewhere (var(), env() or attr()), unknown here</source>
        <translation>%1 usa um valor de outro lugar (var(), env() ou attr()), desconhecido aqui</translation>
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
        <translation>Quão bem um texto na cor da janela se lê sobre uma cor de fundo</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Large and normal text in the window&apos;s color on the background color</source>
        <translation>Texto grande e normal na cor da janela sobre a cor de fundo</translation>
    </message>
    <message>
        <source>Large text, 18 points</source>
        <translation>Texto grande, 18 pontos</translation>
    </message>
    <message>
        <source>Normal text, 12 points: the quick brown fox</source>
        <translation>Texto normal, 12 pontos: um pequeno jabuti</translation>
    </message>
    <message>
        <source>Positive for dark text on a light background, negative for light text on a dark one</source>
        <translation>Positivo para texto escuro sobre fundo claro, negativo para texto claro sobre fundo escuro</translation>
    </message>
    <message>
        <source>Background color swatch</source>
        <translation>Amostra da cor de fundo</translation>
    </message>
    <message>
        <source>&amp;Paste Background</source>
        <translation>&amp;Colar fundo</translation>
    </message>
    <message>
        <source>Take the background color from the clipboard (Ctrl+V)</source>
        <translation>Pegar a cor de fundo da área de transferência (Ctrl+V)</translation>
    </message>
    <message>
        <source>P&amp;ick Background</source>
        <translation>C&amp;apturar fundo</translation>
    </message>
    <message>
        <source>Pick the background color from the screen (Ctrl+P)</source>
        <translation>Capturar a cor de fundo da tela (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Swap Colors</source>
        <translation>&amp;Trocar cores</translation>
    </message>
    <message>
        <source>The window takes the background color, and the background the window&apos;s color</source>
        <translation>A janela fica com a cor de fundo, e o fundo com a cor da janela</translation>
    </message>
    <message>
        <source>&amp;Nearest AA Color</source>
        <translation>Cor AA mais &amp;próxima</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to the nearest color that reaches AA for normal text on this background</source>
        <translation>Dar à janela a cor mais próxima que alcança AA para texto normal sobre este fundo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>Contrast ratio %1</source>
        <translation>Relação de contraste %1</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a level, the ratio it asks for, and whether the pair passes</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>aprovado</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>reprovado</translation>
    </message>
    <message>
        <source>APCA Lc %1</source>
        <translation>APCA Lc %1</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the background stays.</source>
        <translation>Nenhum código de cor na área de transferência: o fundo continua o mesmo.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer.</source>
        <translation>O programa que detém a área de transferência não responde.</translation>
    </message>
    <message>
        <source>No web-safe color reaches AA on this background.</source>
        <translation>Nenhuma cor web segura alcança AA sobre este fundo.</translation>
    </message>
    <message>
        <source>No color reaches AA on this background.</source>
        <translation>Nenhuma cor alcança AA sobre este fundo.</translation>
    </message>
    <message>
        <source>The window&apos;s color already reaches AA on this background.</source>
        <translation>A cor da janela já alcança AA sobre este fundo.</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1; the background stays.</source>
        <translation>Nenhuma cor opaca na área de transferência: %1; o fundo continua o mesmo.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>em %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>at no value</source>
        <translation>em nenhum valor</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between two runs of values</comment>
        <translation> e </translation>
    </message>
    <message>
        <source>Large text, 14 points bold</source>
        <translation>Texto grande, 14 pontos em negrito</translation>
    </message>
    <message>
        <source>What APCA&apos;s simple guidance allows at this Lc</source>
        <translation>O que o guia simples do APCA permite com este Lc</translation>
    </message>
    <message>
        <source>Text color swatch</source>
        <translation>Amostra da cor do texto</translation>
    </message>
    <message>
        <source>Where this bar reaches AA and AAA for normal text, the other two held</source>
        <translation>Onde esta barra alcança AA e AAA para texto normal, com as outras duas fixas</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to this one</source>
        <translation>Pôr esta cor na janela</translation>
    </message>
    <message>
        <source>Take this color as the background</source>
        <translation>Usar esta cor como fundo</translation>
    </message>
    <message>
        <source>reaches AAA</source>
        <translation>alcança AAA</translation>
    </message>
    <message>
        <source>reaches AA</source>
        <translation>alcança AA</translation>
    </message>
    <message>
        <source>%1: AA %2, AAA %3; now %4, %5</source>
        <comment>a channel, where it reaches AA, where AAA, its value, and what it reaches</comment>
        <translation>%1: AA %2, AAA %3; agora %4, %5</translation>
    </message>
    <message>
        <source>No text color reaches it</source>
        <translation>Nenhuma cor de texto o alcança</translation>
    </message>
    <message>
        <source>No background reaches it</source>
        <translation>Nenhum fundo o alcança</translation>
    </message>
    <message>
        <source>Text %1, %2</source>
        <translation>Texto %1, %2</translation>
    </message>
    <message>
        <source>Background %1, %2</source>
        <translation>Fundo %1, %2</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: the text is %1, the nearest to %2. Uncheck Web Safe Only to swap them exactly.</source>
        <translation>A janela só guarda cores seguras para a web: o texto é %1, a mais próxima de %2. Desmarque “Só cores web seguras” para trocá-las exatamente.</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>Colar te&amp;xto</translation>
    </message>
    <message>
        <source>Take the text color from the clipboard (Ctrl+Shift+V); one with transparency is taken as it is seen over the background</source>
        <translation>Pegar a cor do texto da área de transferência (Ctrl+Shift+V); uma com transparência é pega como é vista sobre o fundo</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4: the window takes that color.</source>
        <translation>%1 com alfa %2 sobre %3 é visto como %4: a janela pega essa cor.</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the text stays.</source>
        <translation>Nenhum código de cor na área de transferência: o texto continua o mesmo.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no colour reaches the level</comment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Drag the color out, or right-click to copy it</source>
        <translation>Arraste a cor para fora ou clique com o botão direito para copiá-la</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Mais próxima</translation>
    </message>
    <message>
        <source>Text color being worked out</source>
        <translation>Calculando a cor do texto</translation>
    </message>
    <message>
        <source>Background being worked out</source>
        <translation>Calculando o fundo</translation>
    </message>
    <message>
        <source>Nothing to take: no color reaches this level here</source>
        <translation>Nada a usar: nenhuma cor alcança este nível aqui</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4; the window holds only web-safe colors and takes %5, the nearest.</source>
        <translation>%1 com alfa %2 sobre %3 é visto como %4; a janela guarda só cores seguras para a web e pega %5, a mais próxima.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Copiar como %1</translation>
    </message>
    <message>
        <source>Text %1 on background %2</source>
        <translation>Texto %1 sobre fundo %2</translation>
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
        <translation>As cores guardadas para depois, na ordem em que foram guardadas</translation>
    </message>
    <message>
        <source>Kept colors</source>
        <translation>Cores guardadas</translation>
    </message>
    <message>
        <source>No colors kept yet. Press Ctrl+D in the main window to keep its color, or drop a color here.</source>
        <translation>Nenhuma cor guardada ainda. Pressione Ctrl+D na janela principal para guardar a cor dela, ou solte uma cor aqui.</translation>
    </message>
    <message>
        <source>Enter or a click sets the window&apos;s color. F2 names a color, Delete removes it (Ctrl+Z brings it back), Ctrl+Up and Ctrl+Down move it.</source>
        <translation>Enter ou um clique define a cor da janela. F2 dá nome a uma cor, Delete a remove (Ctrl+Z a traz de volta), Ctrl+Cima e Ctrl+Baixo a movem.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Keep the colors of a GIMP palette, a style sheet or any text file</source>
        <translation>Guardar as cores de uma paleta do GIMP, de uma folha de estilos ou de qualquer arquivo de texto</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Save the colors as a GIMP palette, CSS custom properties or lines of text</source>
        <translation>Salvar as cores como paleta do GIMP, propriedades personalizadas de CSS ou linhas de texto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>&amp;Keep the Window&apos;s Color</source>
        <translation>&amp;Guardar a cor da janela</translation>
    </message>
    <message>
        <source>&amp;Use Color</source>
        <translation>&amp;Usar cor</translation>
    </message>
    <message>
        <source>&amp;Name...</source>
        <translation>&amp;Nomear...</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: it shows %1, the nearest to %2. Uncheck Web Safe Only to have it exactly.</source>
        <translation>A janela só aceita cores seguras para a web: ela mostra %1, a mais próxima de %2. Desmarque “Só cores web seguras” para tê-la exatamente.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nomear</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>No color code in what was dropped: nothing was kept.</source>
        <translation>Nenhum código de cor no que foi solto: nada foi guardado.</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>Nenhuma cor opaca no que foi solto: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to hold a list of colors.</source>
        <translation>%1 é grande demais para ser uma lista de cores.</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: line %2 is neither a color nor a comment.</source>
        <translation>%1 não é uma paleta do GIMP que possa ser lida: a linha %2 não é nem uma cor nem um comentário.</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: it is not UTF-8 text.</source>
        <translation>%1 não é uma paleta do GIMP que possa ser lida: não é texto UTF-8.</translation>
    </message>
    <message>
        <source>No colors found in %1: nothing was kept.</source>
        <translation>Nenhuma cor encontrada em %1: nada foi guardado.</translation>
    </message>
    <message>
        <source>Colors kept from %1: %2.</source>
        <translation>Cores guardadas de %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another folder.</source>
        <translation>Não foi possível gravar %1: %2. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Colors saved in %1: %2.</source>
        <translation>Cores salvas em %1: %2.</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Importar cores</translation>
    </message>
    <message>
        <source>Palettes and style sheets (*.gpl *.css *.scss *.less *.html *.svg *.txt);;All files (*)</source>
        <translation>Paletas e folhas de estilos (*.gpl *.css *.scss *.less *.html *.svg *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta do GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propriedades personalizadas de CSS (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one color a line (*.txt)</source>
        <translation>Texto simples, uma cor por linha (*.txt)</translation>
    </message>
    <message>
        <source>Export Colors</source>
        <translation>Exportar cores</translation>
    </message>
</context>
<context>
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped.</source>
        <translation>O seletor de cores da tela parou.</translation>
    </message>
    <message>
        <source>The screen color picker gave no color.</source>
        <translation>O seletor de cores da tela não deu nenhuma cor.</translation>
    </message>
    <message>
        <source>No screen color picker is available.</source>
        <translation>Nenhum seletor de cores da tela está disponível.</translation>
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
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>Another program holds the mouse or keyboard.</source>
        <translation>Outro programa está retendo o mouse ou o teclado.</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>A tela não pode ser lida aqui.</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>the copied color could not be kept after Exit: %1 could not be started (%2); install tintory again.</source>
        <translation>não foi possível manter a cor copiada após Sair: não foi possível iniciar %1 (%2); instale o tintory novamente.</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>ele não respondeu em %1 segundos</translation>
    </message>
    <message>
        <source>it could not open the display</source>
        <translation>ele não conseguiu abrir a tela</translation>
    </message>
    <message>
        <source>another program copied meanwhile</source>
        <translation>outro programa copiou nesse meio-tempo</translation>
    </message>
    <message>
        <source>it ended without holding the clipboard</source>
        <translation>ele terminou sem assumir a área de transferência</translation>
    </message>
    <message>
        <source>the copied color could not be kept after Exit: %1 did not take the clipboard (%2).</source>
        <translation>não foi possível manter a cor copiada após Sair: %1 não assumiu a área de transferência (%2).</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COR</translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation>Ao fechar a janela, escrever sua cor na saída padrão como Ctrl+C a copia.</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FORMA</translation>
    </message>
    <message>
        <source>Open no window: pick a color from the screen as Ctrl+P does, write it to standard output and exit.</source>
        <translation>Não abrir janela: capturar uma cor da tela como Ctrl+P faz, escrevê-la na saída padrão e sair.</translation>
    </message>
    <message>
        <source>With --pick, put the color on the clipboard too.</source>
        <translation>Com --pick, colocar a cor também na área de transferência.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, among them:
  -platform NAME    Open the window on this platform: xcb, wayland, offscreen.
  -style NAME       Draw the controls in this style, e.g. Fusion.
  -display DISPLAY  The X server to use (X11 only).
</source>
        <translation>As opções próprias do Qt também funcionam, entre elas:
  -platform NOME    Abrir a janela nesta plataforma: xcb, wayland, offscreen.
  -style NOME       Desenhar os controles neste estilo, por exemplo Fusion.
  -display DISPLAY  O servidor X a usar (só X11).
</translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation>As teclas e os controles estão descritos na página de manual tintory(1), em inglês:
man tintory
</translation>
    </message>
    <message>
        <source>Try &apos;tintory --help&apos; for the options.</source>
        <translation>Tente “tintory --help” para ver as opções.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation>--copy só funciona com --pick: a janela copia com Ctrl+C.</translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation>Tintory, um misturador de cores para páginas web: três barras de rolagem ajustam o
vermelho, o verde e o azul, e a janela mostra a cor, seu código, seu nome e se ela
é segura para a web.</translation>
    </message>
    <message>
        <source>TEXT&gt; &lt;BACKGROUND</source>
        <translation>TEXTO&gt; &lt;FUNDO</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here. With --contrast: 0 when the pair reaches AA for normal text,
1 when it does not.
</source>
        <translation>Status de saída: 0 quando a janela foi fechada ou uma cor foi capturada; 1 quando uma
captura foi abandonada ou nenhuma tela foi encontrada; 2 quando uma opção ou uma cor
está errada; 3 quando nenhuma cor pode ser capturada aqui. Com --contrast: 0 quando o
par alcança AA para texto normal, 1 quando não.
</translation>
    </message>
    <message>
        <source>--contrast takes two colors, the text&apos;s and the background&apos;s, e.g. --contrast &apos;#336699&apos; white.</source>
        <translation>--contrast aceita duas cores, a do texto e a do fundo, por exemplo --contrast &apos;#336699&apos; white.</translation>
    </message>
    <message>
        <source>--contrast opens no window; of the other options it only works with --web-safe.</source>
        <translation>--contrast não abre janela; das outras opções, só funciona com --web-safe.</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set); start tintory from a desktop session, or name a display with -display or a platform with -platform.</source>
        <translation>nenhuma tela encontrada (DISPLAY não está definida); inicie o tintory a partir de uma sessão gráfica, ou indique uma tela com -display ou uma plataforma com -platform.</translation>
    </message>
    <message>
        <source>cannot open the X display &apos;%1&apos;; start tintory from a desktop session, or name a display that is running with DISPLAY or -display.</source>
        <translation>não é possível abrir a tela X “%1”; inicie o tintory a partir de uma sessão gráfica, ou indique com DISPLAY ou -display uma tela que esteja rodando.</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (XDG_RUNTIME_DIR is not set); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>não é possível alcançar a tela Wayland “%1” (XDG_RUNTIME_DIR não está definida); inicie o tintory a partir de uma sessão gráfica, ou indique com WAYLAND_DISPLAY um compositor que esteja rodando.</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (no compositor at %2); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>não é possível alcançar a tela Wayland “%1” (nenhum compositor em %2); inicie o tintory a partir de uma sessão gráfica, ou indique com WAYLAND_DISPLAY um compositor que esteja rodando.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: %2 takes hex, rgb, hsl or oklch.</source>
        <translation>“%1” não é um formato: %2 aceita hex, rgb, hsl ou oklch.</translation>
    </message>
    <message>
        <source>%1 takes any CSS color: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name.</source>
        <translation>%1 aceita qualquer cor CSS: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() ou um nome.</translation>
    </message>
    <message>
        <source>Start showing COLOR, given as a paste takes it: any CSS color (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name) or r, g, b.</source>
        <translation>Começar mostrando COR, no formato aceito ao colar: qualquer cor CSS (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() ou um nome) ou r, g, b.</translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick or --convert, write the nearest web-safe color.</source>
        <translation>Iniciar no modo “Só cores web seguras”, com a cor arredondada para web segura; com --pick ou --convert, escrever a cor web segura mais próxima.</translation>
    </message>
    <message>
        <source>The form --print, --pick and --convert write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation>A forma em que --print, --pick e --convert escrevem a cor: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) ou oklch (oklch(l% c h)).</translation>
    </message>
    <message>
        <source>Open no window: write the color of TEXT (any CSS color) in the form --format names, #RRGGBB without it. With - as TEXT, convert each line of standard input, one answer a line.</source>
        <translation>Não abrir janela: escrever a cor de TEXTO (qualquer cor CSS) na forma que --format indica, #RRGGBB sem ela. Com - como TEXTO, converter cada linha da entrada padrão, uma resposta por linha.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>--convert takes one color, or - to read one color a line from standard input.</source>
        <translation>--convert aceita uma cor, ou - para ler uma cor por linha da entrada padrão.</translation>
    </message>
    <message>
        <source>--convert opens no window; of the other options it only works with --format and --web-safe.</source>
        <translation>--convert não abre janela; das outras opções, só funciona com --format e --web-safe.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>passes: none</source>
        <translation>aprovado em: nenhum</translation>
    </message>
    <message>
        <source>passes: %1</source>
        <comment>the levels a pair of colors reaches</comment>
        <translation>aprovado em: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the levels reached</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>%1 opens the window with a color; it does not work with %2.</source>
        <translation>%1 abre a janela com uma cor; não funciona com %2.</translation>
    </message>
    <message>
        <source>Open no window: write the contrast ratio of TEXT on BACKGROUND, the levels it reaches, its APCA Lc and, when it falls short of AA for normal text, the nearest color that reaches it (web-safe with --web-safe), and for AAA too. A TEXT with transparency is measured as seen over BACKGROUND.</source>
        <translation>Não abrir janela: escrever a taxa de contraste de TEXTO sobre FUNDO, os níveis que ela alcança, seu Lc APCA e, quando não chega a AA para texto normal, a cor mais próxima que o alcança (web segura com --web-safe), e o mesmo para AAA. Um TEXTO com transparência é medido como é visto sobre FUNDO.</translation>
    </message>
    <message>
        <source>Open no window: keep the color of TEXT (any CSS color, web-safe with --web-safe) at the end of the palette. With - as TEXT, keep one color a line of standard input.</source>
        <translation>Não abrir janela: guardar a cor de TEXTO (qualquer cor CSS, segura para a web com --web-safe) no fim da paleta. Com - como TEXTO, guardar uma cor por linha da entrada padrão.</translation>
    </message>
    <message>
        <source>Open no window: write the kept colors, one a line, in the form --format names (#RRGGBB without it), each followed by a tab and its name when it has one; --format gpl writes a GIMP palette, --format css CSS custom properties.</source>
        <translation>Não abrir janela: escrever as cores guardadas, uma por linha, na forma que --format indica (#RRGGBB sem ela), cada uma seguida de uma tabulação e do seu nome quando tiver um; --format gpl escreve uma paleta do GIMP, --format css propriedades personalizadas de CSS.</translation>
    </message>
    <message>
        <source>With --keep and --palette: 1 when the palette cannot be read or written.
</source>
        <translation>Com --keep e --palette: 1 quando a paleta não pode ser lida ou gravada.
</translation>
    </message>
    <message>
        <source>--format only works with --print, --pick, --convert or --palette.</source>
        <translation>--format só funciona com --print, --pick, --convert ou --palette.</translation>
    </message>
    <message>
        <source>--keep takes one color, or - to read one color a line from standard input.</source>
        <translation>--keep aceita uma cor, ou - para ler uma cor por linha da entrada padrão.</translation>
    </message>
    <message>
        <source>--keep opens no window; of the other options it only works with --web-safe.</source>
        <translation>--keep não abre janela; das outras opções, só funciona com --web-safe.</translation>
    </message>
    <message>
        <source>--palette opens no window; of the other options it only works with --format.</source>
        <translation>--palette não abre janela; das outras opções, só funciona com --format.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: with --palette, %2 takes hex, rgb, hsl, oklch, gpl or css.</source>
        <translation>“%1” não é um formato: com --palette, %2 aceita hex, rgb, hsl, oklch, gpl ou css.</translation>
    </message>
    <message>
        <source>nearest: none, no web-safe color reaches %1 on this background</source>
        <translation>mais próxima: nenhuma, nenhuma cor web segura alcança %1 sobre este fundo</translation>
    </message>
    <message>
        <source>nearest: none, no color reaches %1 on this background</source>
        <translation>mais próxima: nenhuma, nenhuma cor alcança %1 sobre este fundo</translation>
    </message>
    <message>
        <source>nearest AAA: none, no web-safe color reaches %1 on this background</source>
        <translation>mais próxima AAA: nenhuma, nenhuma cor web segura alcança %1 sobre este fundo</translation>
    </message>
    <message>
        <source>nearest AAA: none, no color reaches %1 on this background</source>
        <translation>mais próxima AAA: nenhuma, nenhuma cor alcança %1 sobre este fundo</translation>
    </message>
    <message>
        <source>nearest: %1 (web-safe) reaches %2</source>
        <translation>mais próxima: %1 (web segura) alcança %2</translation>
    </message>
    <message>
        <source>nearest: %1 reaches %2</source>
        <translation>mais próxima: %1 alcança %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 (web-safe) reaches %2</source>
        <translation>mais próxima AAA: %1 (web segura) alcança %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 reaches %2</source>
        <translation>mais próxima AAA: %1 alcança %2</translation>
    </message>
    <message>
        <source>seen: %1, %2 at alpha %3 over %4</source>
        <comment>the color seen, the text&apos;s color, its alpha, the background</comment>
        <translation>vista: %1, %2 com alfa %3 sobre %4</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erro de escrita: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>não foi possível ler a entrada padrão: %1</translation>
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
        <translation>Não textual</translation>
    </message>
    <message>
        <source>Body text, as preferred (Lc 90 or more)</source>
        <translation>Texto corrido, como preferido (Lc 90 ou mais)</translation>
    </message>
    <message>
        <source>Body text, at the least (Lc 75)</source>
        <translation>Texto corrido, no mínimo (Lc 75)</translation>
    </message>
    <message>
        <source>Other content text, not body text (Lc 60)</source>
        <translation>Outro texto de conteúdo, não para texto corrido (Lc 60)</translation>
    </message>
    <message>
        <source>Large headlines only (Lc 45)</source>
        <translation>Só títulos grandes (Lc 45)</translation>
    </message>
    <message>
        <source>Non-text only, not for text (Lc 30)</source>
        <translation>Só não textual, não para texto (Lc 30)</translation>
    </message>
    <message>
        <source>Not for text (below Lc 30)</source>
        <translation>Não serve para texto (abaixo de Lc 30)</translation>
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
        <translation>Web segura</translation>
    </message>
    <message>
        <source>&amp;Paste color</source>
        <translation>Co&amp;lar cor</translation>
    </message>
    <message>
        <source>Pick from the &amp;screen</source>
        <translation>Capturar da &amp;tela</translation>
    </message>
    <message>
        <source>No color code in the clipboard</source>
        <translation>Nenhum código de cor na área de transferência</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer</source>
        <translation>O programa que detém a área de transferência não responde</translation>
    </message>
    <message>
        <source>No color code in the selection</source>
        <translation>Nenhum código de cor na seleção</translation>
    </message>
    <message>
        <source>The program holding the selection does not answer</source>
        <translation>O programa que detém a seleção não responde</translation>
    </message>
    <message>
        <source>No color code in what was dropped</source>
        <translation>Nenhum código de cor no que foi solto</translation>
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
        <translation>Cor</translation>
    </message>
    <message>
        <source>Websafe Color Tintory</source>
        <translation>Tintory – cores seguras para a web</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Vermelho</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>V&amp;erde</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>Drag the color out, or drop one here.
Ctrl+C copies it, Ctrl+V pastes one, Ctrl+P picks one from the screen;
the right button opens the menu.</source>
        <translation>Arraste a cor para fora, ou solte uma aqui.
Ctrl+C a copia, Ctrl+V cola uma, Ctrl+P captura uma da tela;
o botão direito abre o menu.</translation>
    </message>
    <message>
        <source>&amp;Make Safe</source>
        <translation>&amp;Tornar segura</translation>
    </message>
    <message>
        <source>&amp;Web Safe Only</source>
        <translation>Só cores &amp;web seguras</translation>
    </message>
    <message>
        <source>Name of Color</source>
        <translation>Nome da cor</translation>
    </message>
    <message>
        <source>Web Safe?</source>
        <translation>Web segura?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Tintory color mixer</source>
        <translation>Misturador de cores Tintory</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Amostra da cor</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Código da cor</translation>
    </message>
    <message>
        <source>Name of color</source>
        <translation>Nome da cor</translation>
    </message>
    <message>
        <source>Web safe</source>
        <translation>Web segura</translation>
    </message>
    <message>
        <source>Code format</source>
        <translation>Formato do código</translation>
    </message>
    <message>
        <source>Brighten</source>
        <translation>Clarear</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Make Safe</source>
        <translation>Tornar segura</translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation>Só cores web seguras</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Con&amp;trast...</source>
        <translation>Co&amp;ntraste...</translation>
    </message>
    <message>
        <source>Use as &amp;Background</source>
        <translation>Usar como &amp;fundo</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1</source>
        <translation>Nenhuma cor opaca na área de transferência: %1</translation>
    </message>
    <message>
        <source>No opaque color in the selection: %1</source>
        <translation>Nenhuma cor opaca na seleção: %1</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>Nenhuma cor opaca no que foi solto: %1</translation>
    </message>
    <message>
        <source>&amp;Keep Color</source>
        <translation>&amp;Guardar cor</translation>
    </message>
    <message>
        <source>Kept %1 in the palette (Ctrl+Shift+O shows it)</source>
        <translation>%1 guardada na paleta (Ctrl+Shift+O a mostra)</translation>
    </message>
    <message>
        <source>Type a co&amp;lor...</source>
        <translation>&amp;Digitar uma cor...</translation>
    </message>
    <message>
        <source>P&amp;alette...</source>
        <translation>P&amp;aleta...</translation>
    </message>
</context>
<context>
    <name>palette</name>
    <message>
        <source>%1 is not a color palette: it is not UTF-8 text. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 não é uma paleta de cores: não é texto UTF-8. Ele fica como está; mova-o para outro lugar para guardar cores numa paleta nova.</translation>
    </message>
    <message>
        <source>%1 is not a color palette: its first line is not &apos;GIMP Palette&apos;. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 não é uma paleta de cores: sua primeira linha não é “GIMP Palette”. Ele fica como está; mova-o para outro lugar para guardar cores numa paleta nova.</translation>
    </message>
    <message>
        <source>%1 is not a color palette: line %2 is not understood. It is left as it is; mend that line or move the file aside to keep colors.</source>
        <translation>%1 não é uma paleta de cores: a linha %2 não foi entendida. Ele fica como está; corrija essa linha ou mova o arquivo para outro lugar para guardar cores.</translation>
    </message>
    <message>
        <source>The palette %1 cannot be read (%2); check that you may read it.</source>
        <translation>A paleta %1 não pode ser lida (%2); verifique se você tem permissão para lê-la.</translation>
    </message>
    <message>
        <source>The palette %1 cannot be written (%2); nothing on disk was changed. Check that its folder may be written and the disk is not full.</source>
        <translation>A paleta %1 não pode ser gravada (%2); nada foi alterado no disco. Verifique se a pasta dela permite gravação e se o disco não está cheio.</translation>
    </message>
    <message>
        <source>The palette %1 is being changed by another program, which has not finished; try again in a moment.</source>
        <translation>A paleta %1 está sendo alterada por outro programa, que ainda não terminou; tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>o arquivo de trava %1 dela não pode ser criado</translation>
    </message>
    <message>
        <source>The folder %1 for the palette cannot be made; check that you may write in the folder above it.</source>
        <translation>A pasta %1 da paleta não pode ser criada; verifique se você pode gravar na pasta que a contém.</translation>
    </message>
</context>
</TS>
