<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ExactTextComboBox</name>
    <message>
        <source>%1 list</source>
        <translation>%1列表</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Magnifier</source>
        <translation>放大镜</translation>
    </message>
</context>
<context>
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped</source>
        <translation>屏幕取色器已停止</translation>
    </message>
    <message>
        <source>The screen color picker gave no color</source>
        <translation>屏幕取色器没有给出颜色</translation>
    </message>
    <message>
        <source>No screen color picker is available</source>
        <translation>没有可用的屏幕取色器</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>Another program holds the mouse or keyboard</source>
        <translation>另一个程序占用了鼠标或键盘</translation>
    </message>
    <message>
        <source>The screen cannot be read here</source>
        <translation>此处无法读取屏幕</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Start showing COLOR, given as a paste takes it: #RRGGBB, #RGB, rgb(r, g, b), hsl(h, s%, l%), oklch(l% c h) or a color name.</source>
        <translation>启动时显示颜色 COLOR，写法与粘贴相同：#RRGGBB、#RGB、rgb(r, g, b)、hsl(h, s%, l%)、oklch(l% c h) 或颜色名称。</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLOR</translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick, write the nearest web-safe color.</source>
        <translation>以“仅安全色”模式启动，颜色取整为网页安全色；与 --pick 一起使用时，输出最接近的网页安全色。</translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation>窗口结束时，按 Ctrl+C 复制的形式将其颜色写到标准输出。</translation>
    </message>
    <message>
        <source>The form --print and --pick write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation>--print 和 --pick 输出颜色的形式：hex (#RRGGBB)、rgb (rgb(r, g, b))、hsl (hsl(h, s%, l%)) 或 oklch (oklch(l% c h))。</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FORM</translation>
    </message>
    <message>
        <source>Open no window: pick a color from the screen as Ctrl+P does, write it to standard output and exit.</source>
        <translation>不打开窗口：像 Ctrl+P 一样从屏幕取色，写到标准输出后退出。</translation>
    </message>
    <message>
        <source>With --pick, put the color on the clipboard too.</source>
        <translation>与 --pick 一起使用时，同时将颜色放到剪贴板。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, among them:
  -platform NAME    Open the window on this platform: xcb, wayland, offscreen.
  -style NAME       Draw the controls in this style, e.g. Fusion.
  -display DISPLAY  The X server to use (X11 only).
</source>
        <translation>Qt 自身的选项也可以使用，其中包括：
  -platform NAME    在此平台上打开窗口：xcb、wayland、offscreen。
  -style NAME       以此样式绘制控件，例如 Fusion。
  -display DISPLAY  要使用的 X 服务器（仅限 X11）。
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here.
</source>
        <translation>退出状态：0 表示窗口已关闭或已取到颜色；1 表示放弃了取色或找不到显示器；
2 表示选项或颜色有误；3 表示此处无法取色。
</translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation>按键和控件的说明见 tintory(1)。
</translation>
    </message>
    <message>
        <source>Try &apos;tintory --help&apos; for the options.</source>
        <translation>运行“tintory --help”查看选项。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a color. --color takes #RRGGBB, #RGB, rgb(r, g, b), r, g, b, hsl(h, s%, l%), oklch(l% c h) or a color name such as Navy.</source>
        <translation>“%1”不是颜色。--color 接受 #RRGGBB、#RGB、rgb(r, g, b)、r, g, b、hsl(h, s%, l%)、oklch(l% c h) 或颜色名称，例如 Navy。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no form --format knows; it takes hex, rgb, hsl or oklch.</source>
        <translation>“%1”不是 --format 认识的形式；它接受 hex、rgb、hsl 或 oklch。</translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation>--copy 只能与 --pick 一起使用：在窗口中用 Ctrl+C 复制。</translation>
    </message>
    <message>
        <source>--color opens the window with a color; it does not work with --pick.</source>
        <translation>--color 以某种颜色打开窗口；它不能与 --pick 一起使用。</translation>
    </message>
    <message>
        <source>--format only works with --print or --pick.</source>
        <translation>--format 只能与 --print 或 --pick 一起使用。</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or name a platform with -platform.</source>
        <translation>找不到显示器（DISPLAY 和 WAYLAND_DISPLAY 均未设置）；请在桌面会话中启动，或用 -platform 指定平台。</translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation>Tintory，网页颜色调色器：三个滚动条设置红、绿、蓝，
窗口显示颜色、颜色代码、名称以及它是否为网页安全色。</translation>
    </message>
</context>
<context>
    <name>frmTintory</name>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Decimal RGB</source>
        <translation>十进制 RGB</translation>
    </message>
    <message>
        <source>Web Safe</source>
        <translation>网页安全</translation>
    </message>
    <message>
        <source>&amp;Paste color</source>
        <translation>粘贴颜色(&amp;P)</translation>
    </message>
    <message>
        <source>Pick from the &amp;screen</source>
        <translation>从屏幕取色(&amp;S)</translation>
    </message>
    <message>
        <source>No color code in the clipboard</source>
        <translation>剪贴板中没有颜色代码</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer</source>
        <translation>持有剪贴板的程序没有响应</translation>
    </message>
    <message>
        <source>No color code in the selection</source>
        <translation>选区中没有颜色代码</translation>
    </message>
    <message>
        <source>The program holding the selection does not answer</source>
        <translation>持有选区的程序没有响应</translation>
    </message>
    <message>
        <source>No color code in what was dropped</source>
        <translation>拖放的内容中没有颜色代码</translation>
    </message>
    <message>
        <source>&amp;Copy as %1</source>
        <translation>复制为 %1(&amp;C)</translation>
    </message>
    <message>
        <source>Copy as &amp;%1</source>
        <translation>复制为 &amp;%1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Websafe Color Tintory</source>
        <translation>Tintory 网页安全色</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>红&amp;R</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>绿&amp;G</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>蓝&amp;B</translation>
    </message>
    <message>
        <source>Drag the color out, or drop one here.
Ctrl+C copies it, Ctrl+V pastes one, Ctrl+P picks one from the screen;
the right button opens the menu.</source>
        <translation>将颜色拖出，或在此处放入一个颜色。
Ctrl+C 复制颜色，Ctrl+V 粘贴颜色，Ctrl+P 从屏幕取色；
右键打开菜单。</translation>
    </message>
    <message>
        <source>&amp;Make Safe</source>
        <translation>取安全色(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Web Safe Only</source>
        <translation>仅安全色(&amp;W)</translation>
    </message>
    <message>
        <source>Name of Color</source>
        <translation>颜色名称</translation>
    </message>
    <message>
        <source>Web Safe?</source>
        <translation>网页安全？</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Tintory color mixer</source>
        <translation>Tintory 调色器</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>色块</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>颜色代码</translation>
    </message>
    <message>
        <source>Name of color</source>
        <translation>颜色名称</translation>
    </message>
    <message>
        <source>Web safe</source>
        <translation>网页安全</translation>
    </message>
    <message>
        <source>Code format</source>
        <translation>代码格式</translation>
    </message>
    <message>
        <source>Brighten</source>
        <translation>调亮</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>调暗</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Make Safe</source>
        <translation>取安全色</translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation>仅安全色</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
</TS>
