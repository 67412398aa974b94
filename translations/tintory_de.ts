<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColourLine</name>
    <message>
        <source>Type a color code or a color name</source>
        <translation>Farbcode oder Farbnamen eintippen</translation>
    </message>
    <message>
        <source>Too long for a color: at most %1 characters</source>
        <translation>Zu lang für eine Farbe: höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Not a color; type a code such as %1, or a color name</source>
        <translation>Keine Farbe; tippen Sie einen Code wie %1 oder einen Farbnamen ein</translation>
    </message>
    <message>
        <source>Type a color</source>
        <translation>Farbe eintippen</translation>
    </message>
</context>
<context>
    <name>ColourRefusal</name>
    <message>
        <source>&apos;%1&apos; is not a color.</source>
        <translation>„%1“ ist keine Farbe.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has transparency (alpha %2); colors here are opaque.</source>
        <translation>„%1“ hat Transparenz (Alpha %2); Farben sind hier deckend.</translation>
    </message>
    <message>
        <source>%1 has transparency (alpha %2); colors here are opaque</source>
        <translation>%1 hat Transparenz (Alpha %2); Farben sind hier deckend</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no color of its own; colors here are opaque.</source>
        <translation>„%1“ hat keine eigene Farbe; Farben sind hier deckend.</translation>
    </message>
    <message>
        <source>%1 has no color of its own; colors here are opaque</source>
        <translation>%1 hat keine eigene Farbe; Farben sind hier deckend</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for the color of the text around it, unknown here.</source>
        <translation>„%1“ steht für die Farbe des umgebenden Textes, die hier unbekannt ist.</translation>
    </message>
    <message>
        <source>%1 stands for the color of the text around it, unknown here</source>
        <translation>%1 steht für die Farbe des umgebenden Textes, die hier unbekannt ist</translation>
    </message>
    <message>
        <source>The text is longer than any color (more than %1 bytes).</source>
        <translation>Der Text ist länger als jede Farbe (mehr als %1 Bytes).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than one color; give one.</source>
        <translation>„%1“ enthält mehr als eine Farbe; bitte nur eine angeben.</translation>
    </message>
    <message>
        <source>%1 holds more than one color</source>
        <translation>%1 enthält mehr als eine Farbe</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes a value from elsewhere (var(), env() or attr()), unknown here.</source>
        <translation>„%1“ übernimmt einen Wert von anderswo (var(), env() oder attr()), der hier unbekannt ist.</translation>
    </message>
    <message>
        <source>%1 takes a value from elsewhere (var(), env() or attr()), unknown here</source>
        <translation>%1 übernimmt einen Wert von anderswo (var(), env() oder attr()), der hier unbekannt ist</translation>
    </message>
</context>
<context>
    <name>ContrastView</name>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>How well text in the window&apos;s color reads on a background color</source>
        <translation>Wie gut Text in der Farbe des Fensters auf einer Hintergrundfarbe zu lesen ist</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Textprobe</translation>
    </message>
    <message>
        <source>Large and normal text in the window&apos;s color on the background color</source>
        <translation>Großer und normaler Text in der Farbe des Fensters auf der Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Large text, 18 points</source>
        <translation>Großer Text, 18 Punkt</translation>
    </message>
    <message>
        <source>Normal text, 12 points: the quick brown fox</source>
        <translation>Normaler Text, 12 Punkt: Franz jagt im Taxi</translation>
    </message>
    <message>
        <source>Positive for dark text on a light background, negative for light text on a dark one</source>
        <translation>Positiv für dunklen Text auf hellem Hintergrund, negativ für hellen Text auf dunklem</translation>
    </message>
    <message>
        <source>Background color swatch</source>
        <translation>Farbfeld des Hintergrunds</translation>
    </message>
    <message>
        <source>&amp;Paste Background</source>
        <translation>Hintergrund &amp;einfügen</translation>
    </message>
    <message>
        <source>Take the background color from the clipboard (Ctrl+V)</source>
        <translation>Die Hintergrundfarbe aus der Zwischenablage nehmen (Strg+V)</translation>
    </message>
    <message>
        <source>P&amp;ick Background</source>
        <translation>Hintergrund &amp;aufnehmen</translation>
    </message>
    <message>
        <source>Pick the background color from the screen (Ctrl+P)</source>
        <translation>Die Hintergrundfarbe vom Bildschirm aufnehmen (Strg+P)</translation>
    </message>
    <message>
        <source>&amp;Swap Colors</source>
        <translation>Farben &amp;tauschen</translation>
    </message>
    <message>
        <source>The window takes the background color, and the background the window&apos;s color</source>
        <translation>Das Fenster nimmt die Hintergrundfarbe, der Hintergrund die Farbe des Fensters</translation>
    </message>
    <message>
        <source>&amp;Nearest AA Color</source>
        <translation>&amp;Nächstgelegene AA-Farbe</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to the nearest color that reaches AA for normal text on this background</source>
        <translation>Das Fenster auf die nächstgelegene Farbe setzen, die auf diesem Hintergrund AA für normalen Text erreicht</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Contrast ratio %1</source>
        <translation>Kontrastverhältnis %1</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a level, the ratio it asks for, and whether the pair passes</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>APCA Lc %1</source>
        <translation>APCA Lc %1</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the background stays.</source>
        <translation>Kein Farbcode in der Zwischenablage: Der Hintergrund bleibt unverändert.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer.</source>
        <translation>Das Programm, das die Zwischenablage hält, antwortet nicht.</translation>
    </message>
    <message>
        <source>No web-safe color reaches AA on this background.</source>
        <translation>Keine websichere Farbe erreicht AA auf diesem Hintergrund.</translation>
    </message>
    <message>
        <source>No color reaches AA on this background.</source>
        <translation>Keine Farbe erreicht AA auf diesem Hintergrund.</translation>
    </message>
    <message>
        <source>The window&apos;s color already reaches AA on this background.</source>
        <translation>Die Farbe des Fensters erreicht AA auf diesem Hintergrund bereits.</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1; the background stays.</source>
        <translation>Keine deckende Farbe in der Zwischenablage: %1; der Hintergrund bleibt unverändert.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>at no value</source>
        <translation>bei keinem Wert</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between two runs of values</comment>
        <translation> und </translation>
    </message>
    <message>
        <source>Large text, 14 points bold</source>
        <translation>Großer Text, 14 Punkt fett</translation>
    </message>
    <message>
        <source>What APCA&apos;s simple guidance allows at this Lc</source>
        <translation>Was die einfache Richtlinie von APCA bei diesem Lc erlaubt</translation>
    </message>
    <message>
        <source>Text color swatch</source>
        <translation>Farbfeld des Texts</translation>
    </message>
    <message>
        <source>Where this bar reaches AA and AAA for normal text, the other two held</source>
        <translation>Wo dieser Regler AA und AAA für normalen Text erreicht, die anderen beiden gehalten</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to this one</source>
        <translation>Die Farbe des Fensters auf diese setzen</translation>
    </message>
    <message>
        <source>Take this color as the background</source>
        <translation>Diese Farbe als Hintergrund nehmen</translation>
    </message>
    <message>
        <source>reaches AAA</source>
        <translation>erreicht AAA</translation>
    </message>
    <message>
        <source>reaches AA</source>
        <translation>erreicht AA</translation>
    </message>
    <message>
        <source>%1: AA %2, AAA %3; now %4, %5</source>
        <comment>a channel, where it reaches AA, where AAA, its value, and what it reaches</comment>
        <translation>%1: AA %2, AAA %3; jetzt %4, %5</translation>
    </message>
    <message>
        <source>No text color reaches it</source>
        <translation>Keine Textfarbe erreicht es</translation>
    </message>
    <message>
        <source>No background reaches it</source>
        <translation>Kein Hintergrund erreicht es</translation>
    </message>
    <message>
        <source>Text %1, %2</source>
        <translation>Text %1, %2</translation>
    </message>
    <message>
        <source>Background %1, %2</source>
        <translation>Hintergrund %1, %2</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: the text is %1, the nearest to %2. Uncheck Web Safe Only to swap them exactly.</source>
        <translation>Das Fenster nimmt nur websichere Farben an: Der Text ist %1, die %2 am nächsten liegende. Schalten Sie „Nur websicher“ aus, um sie genau zu tauschen.</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>Te&amp;xt einfügen</translation>
    </message>
    <message>
        <source>Take the text color from the clipboard (Ctrl+Shift+V); one with transparency is taken as it is seen over the background</source>
        <translation>Die Textfarbe aus der Zwischenablage nehmen (Strg+Umschalt+V); eine mit Transparenz so, wie sie über dem Hintergrund erscheint</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4: the window takes that color.</source>
        <translation>%1 mit Alpha %2 über %3 erscheint als %4: Das Fenster nimmt diese Farbe.</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the text stays.</source>
        <translation>Kein Farbcode in der Zwischenablage: Der Text bleibt unverändert.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no colour reaches the level</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Drag the color out, or right-click to copy it</source>
        <translation>Die Farbe herausziehen oder mit der rechten Maustaste kopieren</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Text color being worked out</source>
        <translation>Textfarbe wird ermittelt</translation>
    </message>
    <message>
        <source>Background being worked out</source>
        <translation>Hintergrund wird ermittelt</translation>
    </message>
    <message>
        <source>Nothing to take: no color reaches this level here</source>
        <translation>Nichts zu übernehmen: Keine Farbe erreicht hier diese Stufe</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4; the window holds only web-safe colors and takes %5, the nearest.</source>
        <translation>%1 mit Alpha %2 über %3 erscheint als %4; das Fenster hält nur websichere Farben und nimmt %5, die nächste.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Als %1 kopieren</translation>
    </message>
    <message>
        <source>Text %1 on background %2</source>
        <translation>Text %1 auf Hintergrund %2</translation>
    </message>
</context>
<context>
    <name>ExactTextComboBox</name>
    <message>
        <source>%1 list</source>
        <translation>Liste %1</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Magnifier</source>
        <translation>Lupe</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>%1, %2 of %3</source>
        <comment>a color&apos;s code, its place and how many there are</comment>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 of %4</source>
        <comment>a color&apos;s code, its name, its place and how many there are</comment>
        <translation>%1, %2, %3 von %4</translation>
    </message>
</context>
<context>
    <name>PaletteView</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>The colors kept for later, in the order they were kept</source>
        <translation>Die für später aufbewahrten Farben, in der Reihenfolge, in der sie aufbewahrt wurden</translation>
    </message>
    <message>
        <source>Kept colors</source>
        <translation>Aufbewahrte Farben</translation>
    </message>
    <message>
        <source>No colors kept yet. Press Ctrl+D in the main window to keep its color, or drop a color here.</source>
        <translation>Noch keine Farben aufbewahrt. Drücken Sie im Hauptfenster Strg+D, um seine Farbe aufzubewahren, oder ziehen Sie eine Farbe hierher.</translation>
    </message>
    <message>
        <source>Enter or a click sets the window&apos;s color. F2 names a color, Delete removes it (Ctrl+Z brings it back), Ctrl+Up and Ctrl+Down move it.</source>
        <translation>Eingabe oder ein Klick setzt die Farbe des Fensters. F2 benennt eine Farbe, Entf entfernt sie (Strg+Z holt sie zurück), Strg+Hoch und Strg+Runter verschieben sie.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Keep the colors of a GIMP palette, a style sheet or any text file</source>
        <translation>Die Farben einer GIMP-Palette, eines Stylesheets oder einer beliebigen Textdatei aufbewahren</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save the colors as a GIMP palette, CSS custom properties or lines of text</source>
        <translation>Die Farben als GIMP-Palette, als CSS-Custom-Properties oder als Textzeilen speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Keep the Window&apos;s Color</source>
        <translation>Farbe des Fensters auf&amp;bewahren</translation>
    </message>
    <message>
        <source>&amp;Use Color</source>
        <translation>Farbe &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Name...</source>
        <translation>Be&amp;nennen...</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: it shows %1, the nearest to %2. Uncheck Web Safe Only to have it exactly.</source>
        <translation>Das Fenster zeigt nur websichere Farben: Es zeigt %1, die nächste zu %2. Deaktivieren Sie „Nur websicher“, um sie genau zu erhalten.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Benennen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>No color code in what was dropped: nothing was kept.</source>
        <translation>Kein Farbcode im Abgelegten: Es wurde nichts aufbewahrt.</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>Keine deckende Farbe im Abgelegten: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Aufbewahren</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large to hold a list of colors.</source>
        <translation>%1 ist zu groß für eine Liste von Farben.</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: line %2 is neither a color nor a comment.</source>
        <translation>%1 ist keine lesbare GIMP-Palette: Zeile %2 ist weder eine Farbe noch ein Kommentar.</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: it is not UTF-8 text.</source>
        <translation>%1 ist keine lesbare GIMP-Palette: Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>No colors found in %1: nothing was kept.</source>
        <translation>Keine Farben in %1 gefunden: Es wurde nichts aufbewahrt.</translation>
    </message>
    <message>
        <source>Colors kept from %1: %2.</source>
        <translation>Aus %1 aufbewahrte Farben: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another folder.</source>
        <translation>%1 konnte nicht geschrieben werden: %2. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Colors saved in %1: %2.</source>
        <translation>In %1 gespeicherte Farben: %2.</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>Palettes and style sheets (*.gpl *.css *.scss *.less *.html *.svg *.txt);;All files (*)</source>
        <translation>Paletten und Stylesheets (*.gpl *.css *.scss *.less *.html *.svg *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS-Custom-Properties (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one color a line (*.txt)</source>
        <translation>Reiner Text, eine Farbe pro Zeile (*.txt)</translation>
    </message>
    <message>
        <source>Export Colors</source>
        <translation>Farben exportieren</translation>
    </message>
</context>
<context>
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped.</source>
        <translation>Die Farbauswahl am Bildschirm wurde beendet.</translation>
    </message>
    <message>
        <source>The screen color picker gave no color.</source>
        <translation>Die Farbauswahl am Bildschirm lieferte keine Farbe.</translation>
    </message>
    <message>
        <source>No screen color picker is available.</source>
        <translation>Keine Farbauswahl am Bildschirm verfügbar.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>Another program holds the mouse or keyboard.</source>
        <translation>Ein anderes Programm hält Maus oder Tastatur fest.</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>Der Bildschirm kann hier nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>the copied color could not be kept after Exit: %1 could not be started (%2); install tintory again.</source>
        <translation>die kopierte Farbe konnte nach dem Beenden nicht erhalten bleiben: %1 ließ sich nicht starten (%2); tintory neu installieren.</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>es hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>it could not open the display</source>
        <translation>es konnte die Anzeige nicht öffnen</translation>
    </message>
    <message>
        <source>another program copied meanwhile</source>
        <translation>ein anderes Programm hat inzwischen kopiert</translation>
    </message>
    <message>
        <source>it ended without holding the clipboard</source>
        <translation>es wurde beendet, ohne die Zwischenablage zu übernehmen</translation>
    </message>
    <message>
        <source>the copied color could not be kept after Exit: %1 did not take the clipboard (%2).</source>
        <translation>die kopierte Farbe konnte nach dem Beenden nicht erhalten bleiben: %1 hat die Zwischenablage nicht übernommen (%2).</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>FARBE</translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation>Beim Schließen des Fensters seine Farbe so auf die Standardausgabe schreiben, wie Strg+C sie kopiert.</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FORM</translation>
    </message>
    <message>
        <source>Open no window: pick a color from the screen as Ctrl+P does, write it to standard output and exit.</source>
        <translation>Kein Fenster öffnen: eine Farbe vom Bildschirm aufnehmen wie mit Strg+P, sie auf die Standardausgabe schreiben und beenden.</translation>
    </message>
    <message>
        <source>With --pick, put the color on the clipboard too.</source>
        <translation>Mit --pick die Farbe auch in die Zwischenablage legen.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, among them:
  -platform NAME    Open the window on this platform: xcb, wayland, offscreen.
  -style NAME       Draw the controls in this style, e.g. Fusion.
  -display DISPLAY  The X server to use (X11 only).
</source>
        <translation>Auch Qts eigene Optionen wirken, darunter:
  -platform NAME    Das Fenster auf dieser Plattform öffnen: xcb, wayland, offscreen.
  -style NAME       Die Bedienelemente in diesem Stil zeichnen, z. B. Fusion.
  -display DISPLAY  Der zu verwendende X-Server (nur X11).
</translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation>Die Tasten und Bedienelemente beschreibt die Handbuchseite tintory(1), auf Englisch:
man tintory
</translation>
    </message>
    <message>
        <source>Try &apos;tintory --help&apos; for the options.</source>
        <translation>Die Optionen zeigt „tintory --help“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation>--copy wirkt nur mit --pick: Das Fenster kopiert mit Strg+C.</translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation>Tintory, ein Farbmischer für Webseiten: Drei Schieberegler stellen Rot, Grün und
Blau ein, und das Fenster zeigt die Farbe, ihren Code, ihren Namen und ob sie
websicher ist.</translation>
    </message>
    <message>
        <source>TEXT&gt; &lt;BACKGROUND</source>
        <translation>TEXT&gt; &lt;HINTERGRUND</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here. With --contrast: 0 when the pair reaches AA for normal text,
1 when it does not.
</source>
        <translation>Rückgabewert: 0, wenn das Fenster geschlossen oder eine Farbe aufgenommen wurde; 1, wenn
die Aufnahme abgebrochen oder keine Anzeige gefunden wurde; 2, wenn eine Option oder
eine Farbe falsch ist; 3, wenn hier keine Farbe aufgenommen werden kann. Mit --contrast:
0, wenn das Paar AA für normalen Text erreicht, 1, wenn nicht.
</translation>
    </message>
    <message>
        <source>--contrast takes two colors, the text&apos;s and the background&apos;s, e.g. --contrast &apos;#336699&apos; white.</source>
        <translation>--contrast nimmt zwei Farben, die des Textes und die des Hintergrunds, z. B. --contrast &apos;#336699&apos; white.</translation>
    </message>
    <message>
        <source>--contrast opens no window; of the other options it only works with --web-safe.</source>
        <translation>--contrast öffnet kein Fenster; von den anderen Optionen wirkt damit nur --web-safe.</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set); start tintory from a desktop session, or name a display with -display or a platform with -platform.</source>
        <translation>keine Anzeige gefunden (DISPLAY ist nicht gesetzt); tintory aus einer Desktop-Sitzung starten oder mit -display eine Anzeige oder mit -platform eine Plattform nennen.</translation>
    </message>
    <message>
        <source>cannot open the X display &apos;%1&apos;; start tintory from a desktop session, or name a display that is running with DISPLAY or -display.</source>
        <translation>die X-Anzeige „%1“ lässt sich nicht öffnen; tintory aus einer Desktop-Sitzung starten oder mit DISPLAY oder -display eine laufende Anzeige nennen.</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (XDG_RUNTIME_DIR is not set); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>die Wayland-Anzeige „%1“ ist nicht erreichbar (XDG_RUNTIME_DIR ist nicht gesetzt); tintory aus einer Desktop-Sitzung starten oder mit WAYLAND_DISPLAY einen laufenden Compositor nennen.</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (no compositor at %2); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>die Wayland-Anzeige „%1“ ist nicht erreichbar (kein Compositor unter %2); tintory aus einer Desktop-Sitzung starten oder mit WAYLAND_DISPLAY einen laufenden Compositor nennen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: %2 takes hex, rgb, hsl or oklch.</source>
        <translation>„%1“ ist kein Format: %2 nimmt hex, rgb, hsl oder oklch.</translation>
    </message>
    <message>
        <source>%1 takes any CSS color: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name.</source>
        <translation>%1 nimmt jede CSS-Farbe: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() oder einen Namen.</translation>
    </message>
    <message>
        <source>Start showing COLOR, given as a paste takes it: any CSS color (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name) or r, g, b.</source>
        <translation>Mit FARBE starten, angegeben wie beim Einfügen: jede CSS-Farbe (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() oder ein Name) oder r, g, b.</translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick or --convert, write the nearest web-safe color.</source>
        <translation>Im Modus „Nur websicher“ starten, die Farbe auf websicher gerundet; mit --pick oder --convert die nächstgelegene websichere Farbe ausgeben.</translation>
    </message>
    <message>
        <source>The form --print, --pick and --convert write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation>Die Form, in der --print, --pick und --convert die Farbe ausgeben: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) oder oklch (oklch(l% c h)).</translation>
    </message>
    <message>
        <source>Open no window: write the color of TEXT (any CSS color) in the form --format names, #RRGGBB without it. With - as TEXT, convert each line of standard input, one answer a line.</source>
        <translation>Kein Fenster öffnen: die Farbe von TEXT (jede CSS-Farbe) in der Form ausgeben, die --format nennt, ohne --format als #RRGGBB. Mit - als TEXT jede Zeile der Standardeingabe umwandeln, eine Antwort je Zeile.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>--convert takes one color, or - to read one color a line from standard input.</source>
        <translation>--convert nimmt eine Farbe, oder -, um je Zeile eine Farbe von der Standardeingabe zu lesen.</translation>
    </message>
    <message>
        <source>--convert opens no window; of the other options it only works with --format and --web-safe.</source>
        <translation>--convert öffnet kein Fenster; von den anderen Optionen wirken damit nur --format und --web-safe.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>passes: none</source>
        <translation>erreicht: keine</translation>
    </message>
    <message>
        <source>passes: %1</source>
        <comment>the levels a pair of colors reaches</comment>
        <translation>erreicht: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the levels reached</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>%1 opens the window with a color; it does not work with %2.</source>
        <translation>%1 öffnet das Fenster mit einer Farbe; mit %2 geht es nicht.</translation>
    </message>
    <message>
        <source>Open no window: write the contrast ratio of TEXT on BACKGROUND, the levels it reaches, its APCA Lc and, when it falls short of AA for normal text, the nearest color that reaches it (web-safe with --web-safe), and for AAA too. A TEXT with transparency is measured as seen over BACKGROUND.</source>
        <translation>Kein Fenster öffnen: das Kontrastverhältnis von TEXT auf HINTERGRUND ausgeben, die Stufen, die es erreicht, sein APCA Lc und, wenn es AA für normalen Text verfehlt, die nächste Farbe, die es erreicht (websicher mit --web-safe), ebenso für AAA. Ein TEXT mit Transparenz wird so gemessen, wie er über HINTERGRUND erscheint.</translation>
    </message>
    <message>
        <source>Open no window: keep the color of TEXT (any CSS color, web-safe with --web-safe) at the end of the palette. With - as TEXT, keep one color a line of standard input.</source>
        <translation>Kein Fenster öffnen: die Farbe von TEXT (jede CSS-Farbe, websicher mit --web-safe) am Ende der Palette behalten. Mit - als TEXT je Zeile der Standardeingabe eine Farbe behalten.</translation>
    </message>
    <message>
        <source>Open no window: write the kept colors, one a line, in the form --format names (#RRGGBB without it), each followed by a tab and its name when it has one; --format gpl writes a GIMP palette, --format css CSS custom properties.</source>
        <translation>Kein Fenster öffnen: die behaltenen Farben ausgeben, eine je Zeile, in der Form, die --format nennt (ohne sie als #RRGGBB), jede gefolgt von einem Tabulator und ihrem Namen, wenn sie einen hat; --format gpl gibt eine GIMP-Palette aus, --format css CSS-Custom-Properties.</translation>
    </message>
    <message>
        <source>With --keep and --palette: 1 when the palette cannot be read or written.
</source>
        <translation>Mit --keep und --palette: 1, wenn die Palette nicht gelesen oder geschrieben werden kann.
</translation>
    </message>
    <message>
        <source>--format only works with --print, --pick, --convert or --palette.</source>
        <translation>--format wirkt nur mit --print, --pick, --convert oder --palette.</translation>
    </message>
    <message>
        <source>--keep takes one color, or - to read one color a line from standard input.</source>
        <translation>--keep nimmt eine Farbe, oder -, um je Zeile eine Farbe von der Standardeingabe zu lesen.</translation>
    </message>
    <message>
        <source>--keep opens no window; of the other options it only works with --web-safe.</source>
        <translation>--keep öffnet kein Fenster; von den anderen Optionen wirkt damit nur --web-safe.</translation>
    </message>
    <message>
        <source>--palette opens no window; of the other options it only works with --format.</source>
        <translation>--palette öffnet kein Fenster; von den anderen Optionen wirkt damit nur --format.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: with --palette, %2 takes hex, rgb, hsl, oklch, gpl or css.</source>
        <translation>„%1“ ist kein Format: Mit --palette nimmt %2 hex, rgb, hsl, oklch, gpl oder css.</translation>
    </message>
    <message>
        <source>nearest: none, no web-safe color reaches %1 on this background</source>
        <translation>nächste: keine, keine websichere Farbe erreicht %1 auf diesem Hintergrund</translation>
    </message>
    <message>
        <source>nearest: none, no color reaches %1 on this background</source>
        <translation>nächste: keine, keine Farbe erreicht %1 auf diesem Hintergrund</translation>
    </message>
    <message>
        <source>nearest AAA: none, no web-safe color reaches %1 on this background</source>
        <translation>nächste AAA: keine, keine websichere Farbe erreicht %1 auf diesem Hintergrund</translation>
    </message>
    <message>
        <source>nearest AAA: none, no color reaches %1 on this background</source>
        <translation>nächste AAA: keine, keine Farbe erreicht %1 auf diesem Hintergrund</translation>
    </message>
    <message>
        <source>nearest: %1 (web-safe) reaches %2</source>
        <translation>nächste: %1 (websicher) erreicht %2</translation>
    </message>
    <message>
        <source>nearest: %1 reaches %2</source>
        <translation>nächste: %1 erreicht %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 (web-safe) reaches %2</source>
        <translation>nächste AAA: %1 (websicher) erreicht %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 reaches %2</source>
        <translation>nächste AAA: %1 erreicht %2</translation>
    </message>
    <message>
        <source>seen: %1, %2 at alpha %3 over %4</source>
        <comment>the color seen, the text&apos;s color, its alpha, the background</comment>
        <translation>gesehen: %1, %2 mit Alpha %3 über %4</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>die Standardeingabe kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>contrastwords</name>
    <message>
        <source>AA normal text</source>
        <translation>AA normaler Text</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA großer Text</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA normaler Text</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA großer Text</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>Nicht-Text</translation>
    </message>
    <message>
        <source>Body text, as preferred (Lc 90 or more)</source>
        <translation>Fließtext, wie empfohlen (Lc 90 oder mehr)</translation>
    </message>
    <message>
        <source>Body text, at the least (Lc 75)</source>
        <translation>Fließtext, Minimum (Lc 75)</translation>
    </message>
    <message>
        <source>Other content text, not body text (Lc 60)</source>
        <translation>Anderer Inhaltstext, kein Fließtext (Lc 60)</translation>
    </message>
    <message>
        <source>Large headlines only (Lc 45)</source>
        <translation>Nur große Überschriften (Lc 45)</translation>
    </message>
    <message>
        <source>Non-text only, not for text (Lc 30)</source>
        <translation>Nur Nicht-Text, nicht für Text (Lc 30)</translation>
    </message>
    <message>
        <source>Not for text (below Lc 30)</source>
        <translation>Nicht für Text (unter Lc 30)</translation>
    </message>
</context>
<context>
    <name>frmTintory</name>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Decimal RGB</source>
        <translation>RGB dezimal</translation>
    </message>
    <message>
        <source>Web Safe</source>
        <translation>Websicher</translation>
    </message>
    <message>
        <source>&amp;Paste color</source>
        <translation>Farbe &amp;einfügen</translation>
    </message>
    <message>
        <source>Pick from the &amp;screen</source>
        <translation>Vom &amp;Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>No color code in the clipboard</source>
        <translation>Kein Farbcode in der Zwischenablage</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer</source>
        <translation>Das Programm, das die Zwischenablage hält, antwortet nicht</translation>
    </message>
    <message>
        <source>No color code in the selection</source>
        <translation>Kein Farbcode in der Auswahl</translation>
    </message>
    <message>
        <source>The program holding the selection does not answer</source>
        <translation>Das Programm, das die Auswahl hält, antwortet nicht</translation>
    </message>
    <message>
        <source>No color code in what was dropped</source>
        <translation>Kein Farbcode in dem, was abgelegt wurde</translation>
    </message>
    <message>
        <source>&amp;Copy as %1</source>
        <translation>Als %1 &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;%1</source>
        <translation>Als &amp;%1 kopieren</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Websafe Color Tintory</source>
        <translation>Tintory – websichere Farben</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>Drag the color out, or drop one here.
Ctrl+C copies it, Ctrl+V pastes one, Ctrl+P picks one from the screen;
the right button opens the menu.</source>
        <translation>Die Farbe herausziehen oder hier eine ablegen.
Strg+C kopiert sie, Strg+V fügt eine ein, Strg+P nimmt eine vom Bildschirm auf;
die rechte Maustaste öffnet das Menü.</translation>
    </message>
    <message>
        <source>&amp;Make Safe</source>
        <translation>&amp;Websicher machen</translation>
    </message>
    <message>
        <source>&amp;Web Safe Only</source>
        <translation>&amp;Nur websicher</translation>
    </message>
    <message>
        <source>Name of Color</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>Web Safe?</source>
        <translation>Websicher?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Tintory color mixer</source>
        <translation>Tintory-Farbmischer</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>Farbfeld</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>Name of color</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>Web safe</source>
        <translation>Websicher</translation>
    </message>
    <message>
        <source>Code format</source>
        <translation>Codeformat</translation>
    </message>
    <message>
        <source>Brighten</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Make Safe</source>
        <translation>Websicher machen</translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation>Nur websicher</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Con&amp;trast...</source>
        <translation>Kon&amp;trast...</translation>
    </message>
    <message>
        <source>Use as &amp;Background</source>
        <translation>Als Hinter&amp;grund verwenden</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1</source>
        <translation>Keine deckende Farbe in der Zwischenablage: %1</translation>
    </message>
    <message>
        <source>No opaque color in the selection: %1</source>
        <translation>Keine deckende Farbe in der Auswahl: %1</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>Keine deckende Farbe im Abgelegten: %1</translation>
    </message>
    <message>
        <source>&amp;Keep Color</source>
        <translation>Farbe aufbe&amp;wahren</translation>
    </message>
    <message>
        <source>Kept %1 in the palette (Ctrl+Shift+O shows it)</source>
        <translation>%1 in der Palette aufbewahrt (Strg+Umschalt+O zeigt sie)</translation>
    </message>
    <message>
        <source>Type a co&amp;lor...</source>
        <translation>Farbe e&amp;intippen...</translation>
    </message>
    <message>
        <source>P&amp;alette...</source>
        <translation>Pa&amp;lette...</translation>
    </message>
</context>
<context>
    <name>palette</name>
    <message>
        <source>%1 is not a color palette: it is not UTF-8 text. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 ist keine Farbpalette: Sie ist kein UTF-8-Text. Die Datei bleibt, wie sie ist; sie beiseiteschieben, um Farben in einer neuen Palette zu behalten.</translation>
    </message>
    <message>
        <source>%1 is not a color palette: its first line is not &apos;GIMP Palette&apos;. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 ist keine Farbpalette: Ihre erste Zeile ist nicht „GIMP Palette“. Die Datei bleibt, wie sie ist; sie beiseiteschieben, um Farben in einer neuen Palette zu behalten.</translation>
    </message>
    <message>
        <source>%1 is not a color palette: line %2 is not understood. It is left as it is; mend that line or move the file aside to keep colors.</source>
        <translation>%1 ist keine Farbpalette: Zeile %2 ist unverständlich. Die Datei bleibt, wie sie ist; diese Zeile berichtigen oder die Datei beiseiteschieben, um Farben zu behalten.</translation>
    </message>
    <message>
        <source>The palette %1 cannot be read (%2); check that you may read it.</source>
        <translation>Die Palette %1 kann nicht gelesen werden (%2); prüfen, ob sie gelesen werden darf.</translation>
    </message>
    <message>
        <source>The palette %1 cannot be written (%2); nothing on disk was changed. Check that its folder may be written and the disk is not full.</source>
        <translation>Die Palette %1 kann nicht geschrieben werden (%2); auf dem Datenträger wurde nichts geändert. Prüfen, ob in ihren Ordner geschrieben werden darf und der Datenträger nicht voll ist.</translation>
    </message>
    <message>
        <source>The palette %1 is being changed by another program, which has not finished; try again in a moment.</source>
        <translation>Die Palette %1 wird gerade von einem anderen Programm geändert, das noch nicht fertig ist; gleich noch einmal versuchen.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>ihre Sperrdatei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The folder %1 for the palette cannot be made; check that you may write in the folder above it.</source>
        <translation>Der Ordner %1 für die Palette kann nicht angelegt werden; prüfen, ob im übergeordneten Ordner geschrieben werden darf.</translation>
    </message>
</context>
</TS>
