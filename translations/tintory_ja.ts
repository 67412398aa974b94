<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ExactTextComboBox</name>
    <message>
        <source>%1 list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Magnifier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen color picker gave no color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No screen color picker is available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>Another program holds the mouse or keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen cannot be read here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start showing COLOR, given as a paste takes it: #RRGGBB, #RGB, rgb(r, g, b), hsl(h, s%, l%), oklch(l% c h) or a color name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick, write the nearest web-safe color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form --print and --pick write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open no window: pick a color from the screen as Ctrl+P does, write it to standard output and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --pick, put the color on the clipboard too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, among them:
  -platform NAME    Open the window on this platform: xcb, wayland, offscreen.
  -style NAME       Draw the controls in this style, e.g. Fusion.
  -display DISPLAY  The X server to use (X11 only).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;tintory --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a color. --color takes #RRGGBB, #RGB, rgb(r, g, b), r, g, b, hsl(h, s%, l%), oklch(l% c h) or a color name such as Navy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no form --format knows; it takes hex, rgb, hsl or oklch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--color opens the window with a color; it does not work with --pick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format only works with --print or --pick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or name a platform with -platform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTintory</name>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick from the &amp;screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No color code in the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No color code in the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program holding the selection does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No color code in what was dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Websafe Color Tintory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the color out, or drop one here.
Ctrl+C copies it, Ctrl+V pastes one, Ctrl+P picks one from the screen;
the right button opens the menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make Safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Web Safe Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Safe?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tintory color mixer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brighten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
