<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ColourLine</name>
    <message>
        <source>Type a color code or a color name</source>
        <translation>请输入颜色代码或颜色名称</translation>
    </message>
    <message>
        <source>Too long for a color: at most %1 characters</source>
        <translation>作为颜色太长：最多 %1 个字符</translation>
    </message>
    <message>
        <source>Not a color; type a code such as %1, or a color name</source>
        <translation>不是颜色；请输入像 %1 这样的代码或颜色名称</translation>
    </message>
    <message>
        <source>Type a color</source>
        <translation>输入颜色</translation>
    </message>
</context>
<context>
    <name>ColourRefusal</name>
    <message>
        <source>&apos;%1&apos; is not a color.</source>
        <translation>“%1”不是颜色。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has transparency (alpha %2); colors here are opaque.</source>
        <translation>“%1”带有透明度（alpha %2）；此处仅支持不透明颜色。</translation>
    </message>
    <message>
        <source>%1 has transparency (alpha %2); colors here are opaque</source>
        <translation>%1 带有透明度（alpha %2）；此处仅支持不透明颜色</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no color of its own; colors here are opaque.</source>
        <translation>“%1”没有自己的颜色；这里的颜色都是不透明的。</translation>
    </message>
    <message>
        <source>%1 has no color of its own; colors here are opaque</source>
        <translation>%1 没有自己的颜色；这里的颜色都是不透明的</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for the color of the text around it, unknown here.</source>
        <translation>“%1”代表周围文本的颜色，这里无从得知。</translation>
    </message>
    <message>
        <source>%1 stands for the color of the text around it, unknown here</source>
        <translation>%1 代表周围文本的颜色，这里无从得知</translation>
    </message>
    <message>
        <source>The text is longer than any color (more than %1 bytes).</source>
        <translation>文本比任何颜色都长（超过 %1 字节）。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than one color; give one.</source>
        <translation>“%1”包含不止一种颜色；请只给出一种。</translation>
    </message>
    <message>
        <source>%1 holds more than one color</source>
        <translation>%1 包含不止一种颜色</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes a value from elsewhere (var(), env() or attr()), unknown here.</source>
        <translation>“%1”取自别处的值（var()、env() 或 attr()），这里无从得知。</translation>
    </message>
    <message>
        <source>%1 takes a value from elsewhere (var(), env() or attr()), unknown here</source>
        <translation>%1 取自别处的值（var()、env() 或 attr()），这里无从得知</translation>
    </message>
</context>
<context>
    <name>ContrastView</name>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>How well text in the window&apos;s color reads on a background color</source>
        <translation>窗口颜色的文本在背景色上的易读程度</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Large and normal text in the window&apos;s color on the background color</source>
        <translation>背景色上窗口颜色的大号文本和普通文本</translation>
    </message>
    <message>
        <source>Large text, 18 points</source>
        <translation>大号文本，18 磅</translation>
    </message>
    <message>
        <source>Normal text, 12 points: the quick brown fox</source>
        <translation>普通文本，12 磅：敏捷的棕色狐狸</translation>
    </message>
    <message>
        <source>Positive for dark text on a light background, negative for light text on a dark one</source>
        <translation>浅色背景上的深色文本为正，深色背景上的浅色文本为负</translation>
    </message>
    <message>
        <source>Background color swatch</source>
        <translation>背景色色块</translation>
    </message>
    <message>
        <source>&amp;Paste Background</source>
        <translation>粘贴背景(&amp;P)</translation>
    </message>
    <message>
        <source>Take the background color from the clipboard (Ctrl+V)</source>
        <translation>从剪贴板取背景色 (Ctrl+V)</translation>
    </message>
    <message>
        <source>P&amp;ick Background</source>
        <translation>取背景色(&amp;I)</translation>
    </message>
    <message>
        <source>Pick the background color from the screen (Ctrl+P)</source>
        <translation>从屏幕取背景色 (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Swap Colors</source>
        <translation>交换颜色(&amp;S)</translation>
    </message>
    <message>
        <source>The window takes the background color, and the background the window&apos;s color</source>
        <translation>窗口取用背景色，背景改为窗口的颜色</translation>
    </message>
    <message>
        <source>&amp;Nearest AA Color</source>
        <translation>最接近的 AA 颜色(&amp;N)</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to the nearest color that reaches AA for normal text on this background</source>
        <translation>将窗口颜色设为在此背景上达到普通文本 AA 级的最接近颜色</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>Contrast ratio %1</source>
        <translation>对比度 %1</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a level, the ratio it asks for, and whether the pair passes</comment>
        <translation>%1（%2）：%3</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>APCA Lc %1</source>
        <translation>APCA Lc %1</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the background stays.</source>
        <translation>剪贴板中没有颜色代码：背景保持不变。</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer.</source>
        <translation>持有剪贴板的程序没有响应。</translation>
    </message>
    <message>
        <source>No web-safe color reaches AA on this background.</source>
        <translation>没有网页安全色能在此背景上达到 AA 级。</translation>
    </message>
    <message>
        <source>No color reaches AA on this background.</source>
        <translation>没有颜色能在此背景上达到 AA 级。</translation>
    </message>
    <message>
        <source>The window&apos;s color already reaches AA on this background.</source>
        <translation>窗口颜色在此背景上已达到 AA 级。</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1; the background stays.</source>
        <translation>剪贴板中没有不透明的颜色：%1；背景保持不变。</translation>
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
        <source>at %1</source>
        <translation>在 %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>从 %1 到 %2</translation>
    </message>
    <message>
        <source>at no value</source>
        <translation>无任何取值</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between two runs of values</comment>
        <translation>和</translation>
    </message>
    <message>
        <source>Large text, 14 points bold</source>
        <translation>大号文本，14 磅粗体</translation>
    </message>
    <message>
        <source>What APCA&apos;s simple guidance allows at this Lc</source>
        <translation>APCA 简明指南在此 Lc 下允许的用途</translation>
    </message>
    <message>
        <source>Text color swatch</source>
        <translation>文本颜色色块</translation>
    </message>
    <message>
        <source>Where this bar reaches AA and AAA for normal text, the other two held</source>
        <translation>固定另外两条时，此滑条在哪些取值使普通文本达到 AA 和 AAA</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to this one</source>
        <translation>将窗口颜色设为此颜色</translation>
    </message>
    <message>
        <source>Take this color as the background</source>
        <translation>将此颜色用作背景</translation>
    </message>
    <message>
        <source>reaches AAA</source>
        <translation>达到 AAA</translation>
    </message>
    <message>
        <source>reaches AA</source>
        <translation>达到 AA</translation>
    </message>
    <message>
        <source>%1: AA %2, AAA %3; now %4, %5</source>
        <comment>a channel, where it reaches AA, where AAA, its value, and what it reaches</comment>
        <translation>%1：AA %2，AAA %3；当前 %4，%5</translation>
    </message>
    <message>
        <source>No text color reaches it</source>
        <translation>没有文本颜色能达到</translation>
    </message>
    <message>
        <source>No background reaches it</source>
        <translation>没有背景能达到</translation>
    </message>
    <message>
        <source>Text %1, %2</source>
        <translation>文本 %1，%2</translation>
    </message>
    <message>
        <source>Background %1, %2</source>
        <translation>背景 %1，%2</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: the text is %1, the nearest to %2. Uncheck Web Safe Only to swap them exactly.</source>
        <translation>窗口只保存网页安全色：文本为 %1，是最接近 %2 的颜色。取消勾选“仅网页安全色”即可精确交换。</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>粘贴文本颜色(&amp;T)</translation>
    </message>
    <message>
        <source>Take the text color from the clipboard (Ctrl+Shift+V); one with transparency is taken as it is seen over the background</source>
        <translation>从剪贴板取文本颜色 (Ctrl+Shift+V)；带透明度的颜色按其在背景上显示的颜色取用</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4: the window takes that color.</source>
        <translation>alpha 为 %2 的 %1 在 %3 上显示为 %4：窗口取用该颜色。</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the text stays.</source>
        <translation>剪贴板中没有颜色代码：文本颜色保持不变。</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no colour reaches the level</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Drag the color out, or right-click to copy it</source>
        <translation>拖出该颜色，或右键单击复制它</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>最接近</translation>
    </message>
    <message>
        <source>Text color being worked out</source>
        <translation>正在计算文本颜色</translation>
    </message>
    <message>
        <source>Background being worked out</source>
        <translation>正在计算背景</translation>
    </message>
    <message>
        <source>Nothing to take: no color reaches this level here</source>
        <translation>无可取用：此处没有颜色能达到该级别</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4; the window holds only web-safe colors and takes %5, the nearest.</source>
        <translation>alpha 为 %2 的 %1 在 %3 上显示为 %4；窗口只保留网页安全色，取用最接近的 %5。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>复制为 %1</translation>
    </message>
    <message>
        <source>Text %1 on background %2</source>
        <translation>文本 %1，背景 %2</translation>
    </message>
</context>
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
    <name>PaletteModel</name>
    <message>
        <source>%1, %2 of %3</source>
        <comment>a color&apos;s code, its place and how many there are</comment>
        <translation>%1，第 %2 个，共 %3 个</translation>
    </message>
    <message>
        <source>%1, %2, %3 of %4</source>
        <comment>a color&apos;s code, its name, its place and how many there are</comment>
        <translation>%1，%2，第 %3 个，共 %4 个</translation>
    </message>
</context>
<context>
    <name>PaletteView</name>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>The colors kept for later, in the order they were kept</source>
        <translation>留待以后使用的颜色，按保存的先后排列</translation>
    </message>
    <message>
        <source>Kept colors</source>
        <translation>已保存的颜色</translation>
    </message>
    <message>
        <source>No colors kept yet. Press Ctrl+D in the main window to keep its color, or drop a color here.</source>
        <translation>尚未保存任何颜色。在主窗口中按 Ctrl+D 即可保存其颜色，也可以把颜色拖放到这里。</translation>
    </message>
    <message>
        <source>Enter or a click sets the window&apos;s color. F2 names a color, Delete removes it (Ctrl+Z brings it back), Ctrl+Up and Ctrl+Down move it.</source>
        <translation>按 Enter 或单击即可设为窗口的颜色。F2 为颜色命名，Delete 删除（Ctrl+Z 可恢复），Ctrl+↑ 和 Ctrl+↓ 移动位置。</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>Keep the colors of a GIMP palette, a style sheet or any text file</source>
        <translation>保存 GIMP 调色板、样式表或任意文本文件中的颜色</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Save the colors as a GIMP palette, CSS custom properties or lines of text</source>
        <translation>将颜色保存为 GIMP 调色板、CSS 自定义属性或文本行</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>&amp;Keep the Window&apos;s Color</source>
        <translation>保存窗口的颜色(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Use Color</source>
        <translation>使用此颜色(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Name...</source>
        <translation>命名(&amp;N)...</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: it shows %1, the nearest to %2. Uncheck Web Safe Only to have it exactly.</source>
        <translation>窗口只使用网页安全色：显示的是 %1，即最接近 %2 的颜色。取消勾选“仅网页安全色”即可得到原色。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>命名</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>No color code in what was dropped: nothing was kept.</source>
        <translation>拖放的内容中没有颜色代码：未保存任何颜色。</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>拖放的内容中没有不透明的颜色：%1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is too large to hold a list of colors.</source>
        <translation>%1 太大，不可能是颜色列表。</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: line %2 is neither a color nor a comment.</source>
        <translation>%1 不是可读取的 GIMP 调色板：第 %2 行既不是颜色也不是注释。</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: it is not UTF-8 text.</source>
        <translation>%1 不是可读取的 GIMP 调色板：它不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>No colors found in %1: nothing was kept.</source>
        <translation>%1 中没有找到颜色：未保存任何颜色。</translation>
    </message>
    <message>
        <source>Colors kept from %1: %2.</source>
        <translation>已从 %1 保存颜色：%2 个。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another folder.</source>
        <translation>无法写入 %1：%2。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Colors saved in %1: %2.</source>
        <translation>已保存到 %1 的颜色：%2 个。</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>导入颜色</translation>
    </message>
    <message>
        <source>Palettes and style sheets (*.gpl *.css *.scss *.less *.html *.svg *.txt);;All files (*)</source>
        <translation>调色板和样式表 (*.gpl *.css *.scss *.less *.html *.svg *.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP 调色板 (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS 自定义属性 (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one color a line (*.txt)</source>
        <translation>纯文本，每行一个颜色 (*.txt)</translation>
    </message>
    <message>
        <source>Export Colors</source>
        <translation>导出颜色</translation>
    </message>
</context>
<context>
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped.</source>
        <translation>屏幕取色器已停止。</translation>
    </message>
    <message>
        <source>The screen color picker gave no color.</source>
        <translation>屏幕取色器没有给出颜色。</translation>
    </message>
    <message>
        <source>No screen color picker is available.</source>
        <translation>没有可用的屏幕取色器。</translation>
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
        <source>Another program holds the mouse or keyboard.</source>
        <translation>另一个程序占用了鼠标或键盘。</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>此处无法读取屏幕。</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>the copied color could not be kept after Exit: %1 could not be started (%2); install tintory again.</source>
        <translation>退出后无法保留复制的颜色：无法启动 %1（%2）；请重新安装 tintory。</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>它在 %1 秒内没有响应</translation>
    </message>
    <message>
        <source>it could not open the display</source>
        <translation>它无法打开显示器</translation>
    </message>
    <message>
        <source>another program copied meanwhile</source>
        <translation>其间另一个程序进行了复制</translation>
    </message>
    <message>
        <source>it ended without holding the clipboard</source>
        <translation>它未接管剪贴板就结束了</translation>
    </message>
    <message>
        <source>the copied color could not be kept after Exit: %1 did not take the clipboard (%2).</source>
        <translation>退出后无法保留复制的颜色：%1 未接管剪贴板（%2）。</translation>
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
        <source>COLOR</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation>窗口关闭时，按 Ctrl+C 复制的形式将其颜色写到标准输出。</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>格式</translation>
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
  -platform 名称    在此平台上打开窗口：xcb、wayland、offscreen。
  -style 名称       以此样式绘制控件，例如 Fusion。
  -display DISPLAY  要使用的 X 服务器（仅限 X11）。
</translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation>按键和控件的说明见英文手册页 tintory(1)：
man tintory
</translation>
    </message>
    <message>
        <source>Try &apos;tintory --help&apos; for the options.</source>
        <translation>运行“tintory --help”查看选项。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation>--copy 只能与 --pick 一起使用：在窗口中用 Ctrl+C 复制。</translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation>Tintory，网页颜色调色器：三个滚动条设置红、绿、蓝，
窗口显示颜色、颜色代码、名称以及它是否为网页安全色。</translation>
    </message>
    <message>
        <source>TEXT&gt; &lt;BACKGROUND</source>
        <translation>文本&gt; &lt;背景</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here. With --contrast: 0 when the pair reaches AA for normal text,
1 when it does not.
</source>
        <translation>退出状态：0 表示窗口已关闭或已取到颜色；1 表示放弃了取色或找不到显示器；
2 表示选项或颜色有误；3 表示此处无法取色。使用 --contrast 时：0 表示这对颜色
达到普通文本 AA 级，1 表示未达到。
</translation>
    </message>
    <message>
        <source>--contrast takes two colors, the text&apos;s and the background&apos;s, e.g. --contrast &apos;#336699&apos; white.</source>
        <translation>--contrast 需要两个颜色：文本的和背景的，例如 --contrast &apos;#336699&apos; white。</translation>
    </message>
    <message>
        <source>--contrast opens no window; of the other options it only works with --web-safe.</source>
        <translation>--contrast 不打开窗口；其他选项中只能与 --web-safe 一起使用。</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set); start tintory from a desktop session, or name a display with -display or a platform with -platform.</source>
        <translation>找不到显示器（DISPLAY 未设置）；请在桌面会话中启动 tintory，或用 -display 指定显示器、用 -platform 指定平台。</translation>
    </message>
    <message>
        <source>cannot open the X display &apos;%1&apos;; start tintory from a desktop session, or name a display that is running with DISPLAY or -display.</source>
        <translation>无法打开 X 显示器“%1”；请在桌面会话中启动 tintory，或用 DISPLAY 或 -display 指定正在运行的显示器。</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (XDG_RUNTIME_DIR is not set); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>无法连接 Wayland 显示器“%1”（XDG_RUNTIME_DIR 未设置）；请在桌面会话中启动 tintory，或用 WAYLAND_DISPLAY 指定正在运行的合成器。</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (no compositor at %2); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>无法连接 Wayland 显示器“%1”（%2 处没有合成器）；请在桌面会话中启动 tintory，或用 WAYLAND_DISPLAY 指定正在运行的合成器。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: %2 takes hex, rgb, hsl or oklch.</source>
        <translation>“%1”不是格式：%2 接受 hex、rgb、hsl 或 oklch。</translation>
    </message>
    <message>
        <source>%1 takes any CSS color: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name.</source>
        <translation>%1 接受任何 CSS 颜色：#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() 或颜色名称。</translation>
    </message>
    <message>
        <source>Start showing COLOR, given as a paste takes it: any CSS color (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name) or r, g, b.</source>
        <translation>启动时显示 &lt;颜色&gt;，格式与粘贴相同：任何 CSS 颜色（#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() 或颜色名称）或 r, g, b。</translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick or --convert, write the nearest web-safe color.</source>
        <translation>以“仅网页安全色”模式启动，颜色取整为网页安全色；与 --pick 或 --convert 一起使用时，输出最接近的网页安全色。</translation>
    </message>
    <message>
        <source>The form --print, --pick and --convert write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation>--print、--pick 和 --convert 输出颜色的格式：hex (#RRGGBB)、rgb (rgb(r, g, b))、hsl (hsl(h, s%, l%)) 或 oklch (oklch(l% c h))。</translation>
    </message>
    <message>
        <source>Open no window: write the color of TEXT (any CSS color) in the form --format names, #RRGGBB without it. With - as TEXT, convert each line of standard input, one answer a line.</source>
        <translation>不打开窗口：以 --format 指定的格式（未指定时为 #RRGGBB）输出 &lt;文本&gt;（任何 CSS 颜色）的颜色。&lt;文本&gt; 为 - 时，转换标准输入的每一行，每行一个结果。</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>--convert takes one color, or - to read one color a line from standard input.</source>
        <translation>--convert 接受一个颜色，或用 - 从标准输入每行读取一个颜色。</translation>
    </message>
    <message>
        <source>--convert opens no window; of the other options it only works with --format and --web-safe.</source>
        <translation>--convert 不打开窗口；其他选项中只能与 --format 和 --web-safe 一起使用。</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>passes: none</source>
        <translation>达到：无</translation>
    </message>
    <message>
        <source>passes: %1</source>
        <comment>the levels a pair of colors reaches</comment>
        <translation>达到：%1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the levels reached</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>%1 opens the window with a color; it does not work with %2.</source>
        <translation>%1 以某种颜色打开窗口；它不能与 %2 一起使用。</translation>
    </message>
    <message>
        <source>Open no window: write the contrast ratio of TEXT on BACKGROUND, the levels it reaches, its APCA Lc and, when it falls short of AA for normal text, the nearest color that reaches it (web-safe with --web-safe), and for AAA too. A TEXT with transparency is measured as seen over BACKGROUND.</source>
        <translation>不打开窗口：输出 &lt;文本&gt; 在 &lt;背景&gt; 上的对比度、达到的级别、APCA Lc，未达到普通文本 AA 级时还输出达到该级别的最接近颜色（与 --web-safe 一起使用时为网页安全色），AAA 级亦然。带透明度的 &lt;文本&gt; 按其在 &lt;背景&gt; 上显示的颜色测量。</translation>
    </message>
    <message>
        <source>Open no window: keep the color of TEXT (any CSS color, web-safe with --web-safe) at the end of the palette. With - as TEXT, keep one color a line of standard input.</source>
        <translation>不打开窗口：将 &lt;文本&gt;（任何 CSS 颜色，使用 --web-safe 时为网页安全色）的颜色保留到调色板末尾。&lt;文本&gt; 为 - 时，从标准输入每行保留一个颜色。</translation>
    </message>
    <message>
        <source>Open no window: write the kept colors, one a line, in the form --format names (#RRGGBB without it), each followed by a tab and its name when it has one; --format gpl writes a GIMP palette, --format css CSS custom properties.</source>
        <translation>不打开窗口：输出保留的颜色，每行一个，采用 --format 指定的格式（未指定时为 #RRGGBB），有名称的颜色后跟一个制表符和名称；--format gpl 输出 GIMP 调色板，--format css 输出 CSS 自定义属性。</translation>
    </message>
    <message>
        <source>With --keep and --palette: 1 when the palette cannot be read or written.
</source>
        <translation>使用 --keep 和 --palette 时：1 表示无法读取或写入调色板。
</translation>
    </message>
    <message>
        <source>--format only works with --print, --pick, --convert or --palette.</source>
        <translation>--format 只能与 --print、--pick、--convert 或 --palette 一起使用。</translation>
    </message>
    <message>
        <source>--keep takes one color, or - to read one color a line from standard input.</source>
        <translation>--keep 接受一个颜色，或用 - 从标准输入每行读取一个颜色。</translation>
    </message>
    <message>
        <source>--keep opens no window; of the other options it only works with --web-safe.</source>
        <translation>--keep 不打开窗口；其他选项中只能与 --web-safe 一起使用。</translation>
    </message>
    <message>
        <source>--palette opens no window; of the other options it only works with --format.</source>
        <translation>--palette 不打开窗口；其他选项中只能与 --format 一起使用。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: with --palette, %2 takes hex, rgb, hsl, oklch, gpl or css.</source>
        <translation>“%1”不是格式：使用 --palette 时，%2 接受 hex、rgb、hsl、oklch、gpl 或 css。</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>写入错误：%1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>无法读取标准输入：%1</translation>
    </message>
    <message>
        <source>nearest: none, no web-safe color reaches %1 on this background</source>
        <translation>最近颜色：无，此背景上没有网页安全色达到 %1</translation>
    </message>
    <message>
        <source>nearest: none, no color reaches %1 on this background</source>
        <translation>最近颜色：无，此背景上没有颜色达到 %1</translation>
    </message>
    <message>
        <source>nearest AAA: none, no web-safe color reaches %1 on this background</source>
        <translation>最近 AAA 颜色：无，此背景上没有网页安全色达到 %1</translation>
    </message>
    <message>
        <source>nearest AAA: none, no color reaches %1 on this background</source>
        <translation>最近 AAA 颜色：无，此背景上没有颜色达到 %1</translation>
    </message>
    <message>
        <source>nearest: %1 (web-safe) reaches %2</source>
        <translation>最近颜色：%1（网页安全色）达到 %2</translation>
    </message>
    <message>
        <source>nearest: %1 reaches %2</source>
        <translation>最近颜色：%1 达到 %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 (web-safe) reaches %2</source>
        <translation>最近 AAA 颜色：%1（网页安全色）达到 %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 reaches %2</source>
        <translation>最近 AAA 颜色：%1 达到 %2</translation>
    </message>
    <message>
        <source>seen: %1, %2 at alpha %3 over %4</source>
        <comment>the color seen, the text&apos;s color, its alpha, the background</comment>
        <translation>显示为：%1，即 %2 以 alpha %3 叠加在 %4 上</translation>
    </message>
</context>
<context>
    <name>contrastwords</name>
    <message>
        <source>AA normal text</source>
        <translation>AA 普通文本</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA 大号文本</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA 普通文本</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA 大号文本</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>非文本</translation>
    </message>
    <message>
        <source>Body text, as preferred (Lc 90 or more)</source>
        <translation>正文，推荐（Lc 90 及以上）</translation>
    </message>
    <message>
        <source>Body text, at the least (Lc 75)</source>
        <translation>正文，最低要求（Lc 75）</translation>
    </message>
    <message>
        <source>Other content text, not body text (Lc 60)</source>
        <translation>其他内容文本，不宜作正文（Lc 60）</translation>
    </message>
    <message>
        <source>Large headlines only (Lc 45)</source>
        <translation>仅限大标题（Lc 45）</translation>
    </message>
    <message>
        <source>Non-text only, not for text (Lc 30)</source>
        <translation>仅限非文本，不可用于文本（Lc 30）</translation>
    </message>
    <message>
        <source>Not for text (below Lc 30)</source>
        <translation>不可用于文本（低于 Lc 30）</translation>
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
        <translation>红(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>绿(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>蓝(&amp;B)</translation>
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
        <translation>转为安全色(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Web Safe Only</source>
        <translation>仅网页安全色(&amp;W)</translation>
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
        <translation>转为安全色</translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation>仅网页安全色</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Con&amp;trast...</source>
        <translation>对比度(&amp;T)...</translation>
    </message>
    <message>
        <source>Use as &amp;Background</source>
        <translation>用作背景(&amp;B)</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1</source>
        <translation>剪贴板中没有不透明的颜色：%1</translation>
    </message>
    <message>
        <source>No opaque color in the selection: %1</source>
        <translation>选区中没有不透明的颜色：%1</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>拖放的内容中没有不透明的颜色：%1</translation>
    </message>
    <message>
        <source>Type a co&amp;lor...</source>
        <translation>输入颜色(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Keep Color</source>
        <translation>保存颜色(&amp;K)</translation>
    </message>
    <message>
        <source>P&amp;alette...</source>
        <translation>调色板(&amp;A)...</translation>
    </message>
    <message>
        <source>Kept %1 in the palette (Ctrl+Shift+O shows it)</source>
        <translation>已将 %1 保存到调色板（按 Ctrl+Shift+O 查看）</translation>
    </message>
</context>
<context>
    <name>palette</name>
    <message>
        <source>%1 is not a color palette: it is not UTF-8 text. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 不是调色板：它不是 UTF-8 文本。文件保持原样；请将其移到别处，以便在新调色板中保留颜色。</translation>
    </message>
    <message>
        <source>%1 is not a color palette: its first line is not &apos;GIMP Palette&apos;. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 不是调色板：它的第一行不是“GIMP Palette”。文件保持原样；请将其移到别处，以便在新调色板中保留颜色。</translation>
    </message>
    <message>
        <source>%1 is not a color palette: line %2 is not understood. It is left as it is; mend that line or move the file aside to keep colors.</source>
        <translation>%1 不是调色板：无法理解第 %2 行。文件保持原样；请修正该行或将文件移到别处，以便保留颜色。</translation>
    </message>
    <message>
        <source>The palette %1 cannot be read (%2); check that you may read it.</source>
        <translation>无法读取调色板 %1（%2）；请检查您是否有权读取它。</translation>
    </message>
    <message>
        <source>The palette %1 cannot be written (%2); nothing on disk was changed. Check that its folder may be written and the disk is not full.</source>
        <translation>无法写入调色板 %1（%2）；磁盘上没有任何改动。请检查其文件夹是否可写、磁盘是否已满。</translation>
    </message>
    <message>
        <source>The palette %1 is being changed by another program, which has not finished; try again in a moment.</source>
        <translation>调色板 %1 正在被另一个程序修改，尚未完成；请稍后再试。</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>无法创建其锁文件 %1</translation>
    </message>
    <message>
        <source>The folder %1 for the palette cannot be made; check that you may write in the folder above it.</source>
        <translation>无法创建调色板的文件夹 %1；请检查您是否可以写入其上一级文件夹。</translation>
    </message>
</context>
</TS>
