<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped</source>
        <translation>Die Farbauswahl am Bildschirm wurde beendet</translation>
    </message>
    <message>
        <source>The screen color picker gave no color</source>
        <translation>Die Farbauswahl am Bildschirm lieferte keine Farbe</translation>
    </message>
    <message>
        <source>No screen color picker is available</source>
        <translation>Keine Farbauswahl am Bildschirm verfügbar</translation>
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
        <source>Another program holds the mouse or keyboard</source>
        <translation>Ein anderes Programm hält Maus oder Tastatur fest</translation>
    </message>
    <message>
        <source>The screen cannot be read here</source>
        <translation>Der Bildschirm kann hier nicht gelesen werden</translation>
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
        <source>Start showing COLOR, given as a paste takes it: #RRGGBB, #RGB, rgb(r, g, b), hsl(h, s%, l%), oklch(l% c h) or a color name.</source>
        <translation>Mit FARBE starten, angegeben wie beim Einfügen: #RRGGBB, #RGB, rgb(r, g, b), hsl(h, s%, l%), oklch(l% c h) oder ein Farbname.</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>FARBE</translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick, write the nearest web-safe color.</source>
        <translation>Im Modus „Nur websicher“ starten, die Farbe auf websicher gerundet; mit --pick die nächste websichere Farbe ausgeben.</translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation>Wenn das Fenster endet, seine Farbe so auf die Standardausgabe schreiben, wie Strg+C sie kopiert.</translation>
    </message>
    <message>
        <source>The form --print and --pick write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation>Die Form, in der --print und --pick die Farbe schreiben: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) oder oklch (oklch(l% c h)).</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FORM</translation>
    </message>
    <message>
        <source>Open no window: pick a color from the screen as Ctrl+P does, write it to standard output and exit.</source>
        <translation>Kein Fenster öffnen: eine Farbe vom Bildschirm wählen wie mit Strg+P, sie auf die Standardausgabe schreiben und beenden.</translation>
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
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here.
</source>
        <translation>Rückgabewert: 0, wenn das Fenster geschlossen oder eine Farbe gewählt wurde; 1, wenn
die Wahl abgebrochen oder keine Anzeige gefunden wurde; 2, wenn eine Option oder eine
Farbe falsch ist; 3, wenn hier keine Farbe gewählt werden kann.
</translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation>Die Tasten und Bedienelemente beschreibt tintory(1).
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
        <source>&apos;%1&apos; is not a color. --color takes #RRGGBB, #RGB, rgb(r, g, b), r, g, b, hsl(h, s%, l%), oklch(l% c h) or a color name such as Navy.</source>
        <translation>„%1“ ist keine Farbe. --color nimmt #RRGGBB, #RGB, rgb(r, g, b), r, g, b, hsl(h, s%, l%), oklch(l% c h) oder einen Farbnamen wie Navy.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no form --format knows; it takes hex, rgb, hsl or oklch.</source>
        <translation>„%1“ ist keine Form, die --format kennt; es nimmt hex, rgb, hsl oder oklch.</translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation>--copy wirkt nur mit --pick: Das Fenster kopiert mit Strg+C.</translation>
    </message>
    <message>
        <source>--color opens the window with a color; it does not work with --pick.</source>
        <translation>--color öffnet das Fenster mit einer Farbe; mit --pick geht es nicht.</translation>
    </message>
    <message>
        <source>--format only works with --print or --pick.</source>
        <translation>--format wirkt nur mit --print oder --pick.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or name a platform with -platform.</source>
        <translation>keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); aus einer Desktop-Sitzung starten oder mit -platform eine Plattform nennen.</translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation>Tintory, ein Farbmischer für Webseiten: Drei Schieberegler stellen Rot, Grün und
Blau ein, und das Fenster zeigt die Farbe, ihren Code, ihren Namen und ob sie
websicher ist.</translation>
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
        <translation>Dezimal RGB</translation>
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
        <translation>Vom &amp;Bildschirm wählen</translation>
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
Strg+C kopiert sie, Strg+V fügt eine ein, Strg+P wählt eine vom Bildschirm;
die rechte Maustaste öffnet das Menü.</translation>
    </message>
    <message>
        <source>&amp;Make Safe</source>
        <translation>&amp;Sicher machen</translation>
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
        <translation>Tintory Farbmischer</translation>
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
        <translation>Sicher machen</translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation>Nur websicher</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
