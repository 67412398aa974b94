<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ColourLine</name>
    <message>
        <source>Type a color code or a color name</source>
        <translation>カラーコードか色の名前を入力してください</translation>
    </message>
    <message>
        <source>Too long for a color: at most %1 characters</source>
        <translation>色としては長すぎます。最大 %1 文字です</translation>
    </message>
    <message>
        <source>Not a color; type a code such as %1, or a color name</source>
        <translation>色ではありません。%1 のようなカラーコードか色の名前を入力してください</translation>
    </message>
    <message>
        <source>Type a color</source>
        <translation>色を入力</translation>
    </message>
</context>
<context>
    <name>ColourRefusal</name>
    <message>
        <source>&apos;%1&apos; is not a color.</source>
        <translation>「%1」は色ではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has transparency (alpha %2); colors here are opaque.</source>
        <translation>「%1」は半透明です (アルファ %2)。ここでは不透明な色のみ使えます。</translation>
    </message>
    <message>
        <source>%1 has transparency (alpha %2); colors here are opaque</source>
        <translation>%1 は半透明です (アルファ %2)。ここでは不透明な色のみ使えます</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no color of its own; colors here are opaque.</source>
        <translation>「%1」は固有の色を持ちません。ここでは色は不透明です。</translation>
    </message>
    <message>
        <source>%1 has no color of its own; colors here are opaque</source>
        <translation>%1 は固有の色を持ちません。ここでは色は不透明です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for the color of the text around it, unknown here.</source>
        <translation>「%1」は周りのテキストの色を表しますが、ここではわかりません。</translation>
    </message>
    <message>
        <source>%1 stands for the color of the text around it, unknown here</source>
        <translation>%1 は周りのテキストの色を表しますが、ここではわかりません</translation>
    </message>
    <message>
        <source>The text is longer than any color (more than %1 bytes).</source>
        <translation>テキストが長すぎて色として読めません (%1 バイトを超えています)。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than one color; give one.</source>
        <translation>「%1」には複数の色が含まれています。色を 1 つだけ指定してください。</translation>
    </message>
    <message>
        <source>%1 holds more than one color</source>
        <translation>%1 には複数の色が含まれています</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes a value from elsewhere (var(), env() or attr()), unknown here.</source>
        <translation>「%1」は別の場所の値 (var()、env()、attr()) を使うため、ここではわかりません。</translation>
    </message>
    <message>
        <source>%1 takes a value from elsewhere (var(), env() or attr()), unknown here</source>
        <translation>%1 は別の場所の値 (var()、env()、attr()) を使うため、ここではわかりません</translation>
    </message>
</context>
<context>
    <name>ContrastView</name>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>How well text in the window&apos;s color reads on a background color</source>
        <translation>ウィンドウの色のテキストが背景色の上でどれだけ読みやすいか</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>見本</translation>
    </message>
    <message>
        <source>Large and normal text in the window&apos;s color on the background color</source>
        <translation>背景色の上に置いたウィンドウの色の大きなテキストと通常のテキスト</translation>
    </message>
    <message>
        <source>Large text, 18 points</source>
        <translation>大きなテキスト、18 ポイント</translation>
    </message>
    <message>
        <source>Normal text, 12 points: the quick brown fox</source>
        <translation>通常のテキスト、12 ポイント：いろはにほへと</translation>
    </message>
    <message>
        <source>Positive for dark text on a light background, negative for light text on a dark one</source>
        <translation>明るい背景に暗いテキストでは正、暗い背景に明るいテキストでは負</translation>
    </message>
    <message>
        <source>Background color swatch</source>
        <translation>背景色の見本</translation>
    </message>
    <message>
        <source>&amp;Paste Background</source>
        <translation>背景を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Take the background color from the clipboard (Ctrl+V)</source>
        <translation>クリップボードから背景色を取ります (Ctrl+V)</translation>
    </message>
    <message>
        <source>P&amp;ick Background</source>
        <translation>背景を取得(&amp;I)</translation>
    </message>
    <message>
        <source>Pick the background color from the screen (Ctrl+P)</source>
        <translation>画面から背景色を取ります (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Swap Colors</source>
        <translation>色を入れ替え(&amp;S)</translation>
    </message>
    <message>
        <source>The window takes the background color, and the background the window&apos;s color</source>
        <translation>ウィンドウが背景色を取り、背景がウィンドウの色になります</translation>
    </message>
    <message>
        <source>&amp;Nearest AA Color</source>
        <translation>最も近い AA の色(&amp;N)</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to the nearest color that reaches AA for normal text on this background</source>
        <translation>この背景で通常のテキストの AA に達する最も近い色をウィンドウの色にします</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>このウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Contrast ratio %1</source>
        <translation>コントラスト比 %1</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a level, the ratio it asks for, and whether the pair passes</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>APCA Lc %1</source>
        <translation>APCA Lc %1</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the background stays.</source>
        <translation>クリップボードにカラーコードがありません。背景はそのままです。</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer.</source>
        <translation>クリップボードを持つプログラムが応答しません。</translation>
    </message>
    <message>
        <source>No web-safe color reaches AA on this background.</source>
        <translation>この背景で AA に達する Web セーフカラーはありません。</translation>
    </message>
    <message>
        <source>No color reaches AA on this background.</source>
        <translation>この背景で AA に達する色はありません。</translation>
    </message>
    <message>
        <source>The window&apos;s color already reaches AA on this background.</source>
        <translation>ウィンドウの色はこの背景ですでに AA に達しています。</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1; the background stays.</source>
        <translation>クリップボードに不透明な色がありません: %1。背景はそのままです。</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>%1 のとき</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>%1 から %2 まで</translation>
    </message>
    <message>
        <source>at no value</source>
        <translation>どの値でもなし</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between two runs of values</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Large text, 14 points bold</source>
        <translation>大きなテキスト、14 ポイント太字</translation>
    </message>
    <message>
        <source>What APCA&apos;s simple guidance allows at this Lc</source>
        <translation>この Lc で APCA の簡易ガイドが認める用途</translation>
    </message>
    <message>
        <source>Text color swatch</source>
        <translation>テキストの色の見本</translation>
    </message>
    <message>
        <source>Where this bar reaches AA and AAA for normal text, the other two held</source>
        <translation>他の2本を固定したとき、このバーが通常のテキストで AA と AAA に達する範囲</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to this one</source>
        <translation>ウィンドウの色をこの色にする</translation>
    </message>
    <message>
        <source>Take this color as the background</source>
        <translation>この色を背景にする</translation>
    </message>
    <message>
        <source>reaches AAA</source>
        <translation>AAA に達する</translation>
    </message>
    <message>
        <source>reaches AA</source>
        <translation>AA に達する</translation>
    </message>
    <message>
        <source>%1: AA %2, AAA %3; now %4, %5</source>
        <comment>a channel, where it reaches AA, where AAA, its value, and what it reaches</comment>
        <translation>%1: AA %2、AAA %3。現在 %4、%5</translation>
    </message>
    <message>
        <source>No text color reaches it</source>
        <translation>届くテキストの色はありません</translation>
    </message>
    <message>
        <source>No background reaches it</source>
        <translation>届く背景色はありません</translation>
    </message>
    <message>
        <source>Text %1, %2</source>
        <translation>テキスト %1、%2</translation>
    </message>
    <message>
        <source>Background %1, %2</source>
        <translation>背景 %1、%2</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: the text is %1, the nearest to %2. Uncheck Web Safe Only to swap them exactly.</source>
        <translation>ウィンドウは Web セーフカラーだけを持ちます。テキストの色は %2 に最も近い %1 です。正確に入れ替えるには「Web セーフのみ」をオフにしてください。</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>テキストの色を貼り付け(&amp;T)</translation>
    </message>
    <message>
        <source>Take the text color from the clipboard (Ctrl+Shift+V); one with transparency is taken as it is seen over the background</source>
        <translation>クリップボードからテキストの色を取る (Ctrl+Shift+V)。透明度のある色は背景の上で見える色で取ります</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4: the window takes that color.</source>
        <translation>アルファ %2 の %1 は %3 の上で %4 に見えます。ウィンドウはその色を取ります。</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the text stays.</source>
        <translation>クリップボードにカラーコードがありません。テキストの色はそのままです。</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no colour reaches the level</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Drag the color out, or right-click to copy it</source>
        <translation>色をドラッグして取り出すか、右クリックでコピーします</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>最も近い色</translation>
    </message>
    <message>
        <source>Text color being worked out</source>
        <translation>テキストの色を計算中</translation>
    </message>
    <message>
        <source>Background being worked out</source>
        <translation>背景色を計算中</translation>
    </message>
    <message>
        <source>Nothing to take: no color reaches this level here</source>
        <translation>取れる色はありません。ここではこのレベルに届く色がありません</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4; the window holds only web-safe colors and takes %5, the nearest.</source>
        <translation>アルファ %2 の %1 は %3 の上で %4 に見えます。ウィンドウはウェブセーフカラーだけを保つため、最も近い %5 を取ります。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>%1 としてコピー</translation>
    </message>
    <message>
        <source>Text %1 on background %2</source>
        <translation>テキスト %1、背景 %2</translation>
    </message>
</context>
<context>
    <name>ExactTextComboBox</name>
    <message>
        <source>%1 list</source>
        <translation>%1の一覧</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Magnifier</source>
        <translation>拡大鏡</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>%1, %2 of %3</source>
        <comment>a color&apos;s code, its place and how many there are</comment>
        <translation>%1、%3 件中 %2 件目</translation>
    </message>
    <message>
        <source>%1, %2, %3 of %4</source>
        <comment>a color&apos;s code, its name, its place and how many there are</comment>
        <translation>%1、%2、%4 件中 %3 件目</translation>
    </message>
</context>
<context>
    <name>PaletteView</name>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>The colors kept for later, in the order they were kept</source>
        <translation>後で使うために保存した色（保存した順）</translation>
    </message>
    <message>
        <source>Kept colors</source>
        <translation>保存した色</translation>
    </message>
    <message>
        <source>No colors kept yet. Press Ctrl+D in the main window to keep its color, or drop a color here.</source>
        <translation>保存した色はまだありません。メインウィンドウで Ctrl+D を押すとその色を保存できます。ここに色をドロップしても保存できます。</translation>
    </message>
    <message>
        <source>Enter or a click sets the window&apos;s color. F2 names a color, Delete removes it (Ctrl+Z brings it back), Ctrl+Up and Ctrl+Down move it.</source>
        <translation>Enter またはクリックでウィンドウの色にします。F2 で色に名前を付け、Delete で削除し（Ctrl+Z で元に戻ります）、Ctrl+↑ と Ctrl+↓ で移動します。</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>Keep the colors of a GIMP palette, a style sheet or any text file</source>
        <translation>GIMP パレット、スタイルシート、任意のテキストファイルの色を保存します</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Save the colors as a GIMP palette, CSS custom properties or lines of text</source>
        <translation>色を GIMP パレット、CSS カスタムプロパティ、またはテキストの行として保存します</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>このウィンドウを閉じます</translation>
    </message>
    <message>
        <source>&amp;Keep the Window&apos;s Color</source>
        <translation>ウィンドウの色を保存(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Use Color</source>
        <translation>この色を使う(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Name...</source>
        <translation>名前を付ける(&amp;N)...</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: it shows %1, the nearest to %2. Uncheck Web Safe Only to have it exactly.</source>
        <translation>ウィンドウは Web セーフカラーのみを扱います。%2 に最も近い %1 を表示しています。正確な色にするには「Web セーフのみ」のチェックを外してください。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>No color code in what was dropped: nothing was kept.</source>
        <translation>ドロップされたものに色コードがありません。何も保存されませんでした。</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>ドロップされたものに不透明な色がありません: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is too large to hold a list of colors.</source>
        <translation>%1 は色の一覧としては大きすぎます。</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: line %2 is neither a color nor a comment.</source>
        <translation>%1 は読み込める GIMP パレットではありません。%2 行目が色でもコメントでもありません。</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: it is not UTF-8 text.</source>
        <translation>%1 は読み込める GIMP パレットではありません。UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>No colors found in %1: nothing was kept.</source>
        <translation>%1 に色が見つかりません。何も保存されませんでした。</translation>
    </message>
    <message>
        <source>Colors kept from %1: %2.</source>
        <translation>%1 から保存した色: %2 色。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another folder.</source>
        <translation>%1 を書き込めませんでした: %2。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Colors saved in %1: %2.</source>
        <translation>%1 に保存した色: %2 色。</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>色のインポート</translation>
    </message>
    <message>
        <source>Palettes and style sheets (*.gpl *.css *.scss *.less *.html *.svg *.txt);;All files (*)</source>
        <translation>パレットとスタイルシート (*.gpl *.css *.scss *.less *.html *.svg *.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP パレット (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS カスタムプロパティ (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one color a line (*.txt)</source>
        <translation>プレーンテキスト、1 行に 1 色 (*.txt)</translation>
    </message>
    <message>
        <source>Export Colors</source>
        <translation>色のエクスポート</translation>
    </message>
</context>
<context>
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped.</source>
        <translation>画面のカラーピッカーが停止しました。</translation>
    </message>
    <message>
        <source>The screen color picker gave no color.</source>
        <translation>画面のカラーピッカーから色が返されませんでした。</translation>
    </message>
    <message>
        <source>No screen color picker is available.</source>
        <translation>画面のカラーピッカーを利用できません。</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>Another program holds the mouse or keyboard.</source>
        <translation>別のプログラムがマウスかキーボードを占有しています。</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>この環境では画面を読み取れません。</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>the copied color could not be kept after Exit: %1 could not be started (%2); install tintory again.</source>
        <translation>コピーした色を終了後に残せませんでした: %1 を起動できませんでした (%2)。tintory を再インストールしてください。</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>%1 秒以内に応答がありませんでした</translation>
    </message>
    <message>
        <source>it could not open the display</source>
        <translation>ディスプレイを開けませんでした</translation>
    </message>
    <message>
        <source>another program copied meanwhile</source>
        <translation>その間に別のプログラムがコピーしました</translation>
    </message>
    <message>
        <source>it ended without holding the clipboard</source>
        <translation>クリップボードを引き継がずに終了しました</translation>
    </message>
    <message>
        <source>the copied color could not be kept after Exit: %1 did not take the clipboard (%2).</source>
        <translation>コピーした色を終了後に残せませんでした: %1 がクリップボードを引き継ぎませんでした (%2)。</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>色</translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation>ウィンドウを閉じたとき、その色を Ctrl+C でコピーされる形で標準出力に書き出します。</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Open no window: pick a color from the screen as Ctrl+P does, write it to standard output and exit.</source>
        <translation>ウィンドウを開かずに、Ctrl+P と同じように画面から色を取り、標準出力に書き出して終了します。</translation>
    </message>
    <message>
        <source>With --pick, put the color on the clipboard too.</source>
        <translation>--pick と使うと、色をクリップボードにも置きます。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, among them:
  -platform NAME    Open the window on this platform: xcb, wayland, offscreen.
  -style NAME       Draw the controls in this style, e.g. Fusion.
  -display DISPLAY  The X server to use (X11 only).
</source>
        <translation>Qt 自身のオプションも使えます。たとえば:
  -platform 名前    このプラットフォームでウィンドウを開きます: xcb、wayland、offscreen。
  -style 名前       このスタイルでコントロールを描きます (例: Fusion)。
  -display DISPLAY  使用する X サーバー (X11 のみ)。
</translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation>キーとコントロールについては、英語のマニュアルページ tintory(1) を参照してください:
man tintory
</translation>
    </message>
    <message>
        <source>Try &apos;tintory --help&apos; for the options.</source>
        <translation>オプションは「tintory --help」で確認できます。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation>--copy は --pick と一緒にだけ使えます。ウィンドウでは Ctrl+C でコピーします。</translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation>Tintory は Web ページ用のカラーミキサーです。3 本のスクロールバーで赤・緑・青を設定すると、
ウィンドウに色、そのカラーコード、名前、Web セーフかどうかが表示されます。</translation>
    </message>
    <message>
        <source>TEXT&gt; &lt;BACKGROUND</source>
        <translation>テキスト&gt; &lt;背景</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here. With --contrast: 0 when the pair reaches AA for normal text,
1 when it does not.
</source>
        <translation>終了ステータス: 0 はウィンドウが閉じられたか色を取ったとき、1 は色の取得を取り消したか
ディスプレイが見つからなかったとき、2 はオプションか色が誤っているとき、3 はここでは
色を取れないときです。--contrast では、0 は組み合わせが通常のテキストの AA に達するとき、
1 は達しないときです。
</translation>
    </message>
    <message>
        <source>--contrast takes two colors, the text&apos;s and the background&apos;s, e.g. --contrast &apos;#336699&apos; white.</source>
        <translation>--contrast にはテキストの色と背景の色の 2 つを指定します (例: --contrast &apos;#336699&apos; white)。</translation>
    </message>
    <message>
        <source>--contrast opens no window; of the other options it only works with --web-safe.</source>
        <translation>--contrast はウィンドウを開きません。ほかのオプションでは --web-safe とだけ使えます。</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set); start tintory from a desktop session, or name a display with -display or a platform with -platform.</source>
        <translation>ディスプレイが見つかりません (DISPLAY が設定されていません)。tintory をデスクトップセッションから起動するか、-display でディスプレイを、-platform でプラットフォームを指定してください。</translation>
    </message>
    <message>
        <source>cannot open the X display &apos;%1&apos;; start tintory from a desktop session, or name a display that is running with DISPLAY or -display.</source>
        <translation>X ディスプレイ「%1」を開けません。tintory をデスクトップセッションから起動するか、動作中のディスプレイを DISPLAY か -display で指定してください。</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (XDG_RUNTIME_DIR is not set); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>Wayland ディスプレイ「%1」に接続できません (XDG_RUNTIME_DIR が設定されていません)。tintory をデスクトップセッションから起動するか、動作中のコンポジターを WAYLAND_DISPLAY で指定してください。</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (no compositor at %2); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>Wayland ディスプレイ「%1」に接続できません (%2 にコンポジターがありません)。tintory をデスクトップセッションから起動するか、動作中のコンポジターを WAYLAND_DISPLAY で指定してください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: %2 takes hex, rgb, hsl or oklch.</source>
        <translation>「%1」は形式ではありません。%2 には hex、rgb、hsl、oklch のいずれかを指定します。</translation>
    </message>
    <message>
        <source>%1 takes any CSS color: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name.</source>
        <translation>%1 は任意の CSS の色を受け付けます: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color()、または色の名前。</translation>
    </message>
    <message>
        <source>Start showing COLOR, given as a paste takes it: any CSS color (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name) or r, g, b.</source>
        <translation>&lt;色&gt; を表示して起動します。貼り付けと同じ形式で指定します: 任意の CSS の色 (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color()、または色の名前)、または r, g, b。</translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick or --convert, write the nearest web-safe color.</source>
        <translation>「Web セーフのみ」モードで起動し、色を Web セーフカラーに丸めます。--pick または --convert と使うと、最も近い Web セーフカラーを書き出します。</translation>
    </message>
    <message>
        <source>The form --print, --pick and --convert write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation>--print、--pick、--convert が色を書き出す形式: hex (#RRGGBB)、rgb (rgb(r, g, b))、hsl (hsl(h, s%, l%))、または oklch (oklch(l% c h))。</translation>
    </message>
    <message>
        <source>Open no window: write the color of TEXT (any CSS color) in the form --format names, #RRGGBB without it. With - as TEXT, convert each line of standard input, one answer a line.</source>
        <translation>ウィンドウを開かずに、&lt;テキスト&gt; (任意の CSS の色) の色を --format が指定する形式 (指定がなければ #RRGGBB) で書き出します。&lt;テキスト&gt; に - を指定すると、標準入力の各行を変換し、1 行に 1 つの答えを書き出します。</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>--convert takes one color, or - to read one color a line from standard input.</source>
        <translation>--convert には色を 1 つ指定するか、標準入力から 1 行に 1 色ずつ読むには - を指定します。</translation>
    </message>
    <message>
        <source>--convert opens no window; of the other options it only works with --format and --web-safe.</source>
        <translation>--convert はウィンドウを開きません。ほかのオプションでは --format と --web-safe とだけ使えます。</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>passes: none</source>
        <translation>達成: なし</translation>
    </message>
    <message>
        <source>passes: %1</source>
        <comment>the levels a pair of colors reaches</comment>
        <translation>達成: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the levels reached</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>不明なオプションです: %1。</translation>
    </message>
    <message>
        <source>%1 opens the window with a color; it does not work with %2.</source>
        <translation>%1 は色を指定してウィンドウを開くもので、%2 とは一緒に使えません。</translation>
    </message>
    <message>
        <source>Open no window: write the contrast ratio of TEXT on BACKGROUND, the levels it reaches, its APCA Lc and, when it falls short of AA for normal text, the nearest color that reaches it (web-safe with --web-safe), and for AAA too. A TEXT with transparency is measured as seen over BACKGROUND.</source>
        <translation>ウィンドウを開かずに、&lt;背景&gt; の上の &lt;テキスト&gt; のコントラスト比、達するレベル、APCA Lc を書き出し、通常のテキストの AA に届かないときは、それに達する最も近い色 (--web-safe では Web セーフカラー) を書き出します。AAA についても同様です。透明度のある &lt;テキスト&gt; は &lt;背景&gt; の上で見える色で測ります。</translation>
    </message>
    <message>
        <source>Open no window: keep the color of TEXT (any CSS color, web-safe with --web-safe) at the end of the palette. With - as TEXT, keep one color a line of standard input.</source>
        <translation>ウィンドウを開かずに、&lt;テキスト&gt; (任意の CSS の色。--web-safe ではウェブセーフカラー) の色をパレットの末尾に取っておきます。&lt;テキスト&gt; に - を指定すると、標準入力の 1 行ごとに 1 色を取っておきます。</translation>
    </message>
    <message>
        <source>Open no window: write the kept colors, one a line, in the form --format names (#RRGGBB without it), each followed by a tab and its name when it has one; --format gpl writes a GIMP palette, --format css CSS custom properties.</source>
        <translation>ウィンドウを開かずに、取っておいた色を 1 行に 1 色ずつ、--format が指定する形式 (指定がなければ #RRGGBB) で書き出します。名前のある色には、タブに続けて名前を添えます。--format gpl では GIMP パレットを、--format css では CSS カスタムプロパティを書き出します。</translation>
    </message>
    <message>
        <source>With --keep and --palette: 1 when the palette cannot be read or written.
</source>
        <translation>--keep と --palette では、1 はパレットを読み書きできないときです。
</translation>
    </message>
    <message>
        <source>--format only works with --print, --pick, --convert or --palette.</source>
        <translation>--format は --print、--pick、--convert、--palette とだけ使えます。</translation>
    </message>
    <message>
        <source>--keep takes one color, or - to read one color a line from standard input.</source>
        <translation>--keep には色を 1 つ指定するか、標準入力から 1 行に 1 色ずつ読むには - を指定します。</translation>
    </message>
    <message>
        <source>--keep opens no window; of the other options it only works with --web-safe.</source>
        <translation>--keep はウィンドウを開きません。ほかのオプションでは --web-safe とだけ使えます。</translation>
    </message>
    <message>
        <source>--palette opens no window; of the other options it only works with --format.</source>
        <translation>--palette はウィンドウを開きません。ほかのオプションでは --format とだけ使えます。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: with --palette, %2 takes hex, rgb, hsl, oklch, gpl or css.</source>
        <translation>「%1」は形式ではありません。--palette では、%2 には hex、rgb、hsl、oklch、gpl、css のいずれかを指定します。</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>書き込みエラー: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>標準入力を読み込めません: %1</translation>
    </message>
    <message>
        <source>nearest: none, no web-safe color reaches %1 on this background</source>
        <translation>最も近い色: なし。この背景で %1 を満たす Web セーフカラーはありません</translation>
    </message>
    <message>
        <source>nearest: none, no color reaches %1 on this background</source>
        <translation>最も近い色: なし。この背景で %1 を満たす色はありません</translation>
    </message>
    <message>
        <source>nearest AAA: none, no web-safe color reaches %1 on this background</source>
        <translation>最も近い AAA の色: なし。この背景で %1 を満たす Web セーフカラーはありません</translation>
    </message>
    <message>
        <source>nearest AAA: none, no color reaches %1 on this background</source>
        <translation>最も近い AAA の色: なし。この背景で %1 を満たす色はありません</translation>
    </message>
    <message>
        <source>nearest: %1 (web-safe) reaches %2</source>
        <translation>最も近い色: %1 (Web セーフ) は %2 を満たします</translation>
    </message>
    <message>
        <source>nearest: %1 reaches %2</source>
        <translation>最も近い色: %1 は %2 を満たします</translation>
    </message>
    <message>
        <source>nearest AAA: %1 (web-safe) reaches %2</source>
        <translation>最も近い AAA の色: %1 (Web セーフ) は %2 を満たします</translation>
    </message>
    <message>
        <source>nearest AAA: %1 reaches %2</source>
        <translation>最も近い AAA の色: %1 は %2 を満たします</translation>
    </message>
    <message>
        <source>seen: %1, %2 at alpha %3 over %4</source>
        <comment>the color seen, the text&apos;s color, its alpha, the background</comment>
        <translation>見える色: %1。%2 をアルファ %3 で %4 に重ねた色</translation>
    </message>
</context>
<context>
    <name>contrastwords</name>
    <message>
        <source>AA normal text</source>
        <translation>AA 通常のテキスト</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA 大きな文字</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA 通常のテキスト</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA 大きな文字</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>非テキスト</translation>
    </message>
    <message>
        <source>Body text, as preferred (Lc 90 or more)</source>
        <translation>本文に推奨 (Lc 90 以上)</translation>
    </message>
    <message>
        <source>Body text, at the least (Lc 75)</source>
        <translation>本文の最低限 (Lc 75)</translation>
    </message>
    <message>
        <source>Other content text, not body text (Lc 60)</source>
        <translation>本文以外の内容テキスト (Lc 60)</translation>
    </message>
    <message>
        <source>Large headlines only (Lc 45)</source>
        <translation>大きな見出しのみ（Lc 45）</translation>
    </message>
    <message>
        <source>Non-text only, not for text (Lc 30)</source>
        <translation>非テキストのみ、テキストには不可 (Lc 30)</translation>
    </message>
    <message>
        <source>Not for text (below Lc 30)</source>
        <translation>テキストには不可（Lc 30 未満）</translation>
    </message>
</context>
<context>
    <name>frmTintory</name>
    <message>
        <source>Hexadecimal</source>
        <translation>16 進数</translation>
    </message>
    <message>
        <source>Decimal RGB</source>
        <translation>10 進 RGB</translation>
    </message>
    <message>
        <source>Web Safe</source>
        <translation>Web セーフ</translation>
    </message>
    <message>
        <source>&amp;Paste color</source>
        <translation>色を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Pick from the &amp;screen</source>
        <translation>画面から取得(&amp;S)</translation>
    </message>
    <message>
        <source>No color code in the clipboard</source>
        <translation>クリップボードにカラーコードがありません</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer</source>
        <translation>クリップボードを持つプログラムが応答しません</translation>
    </message>
    <message>
        <source>No color code in the selection</source>
        <translation>選択範囲にカラーコードがありません</translation>
    </message>
    <message>
        <source>The program holding the selection does not answer</source>
        <translation>選択範囲を持つプログラムが応答しません</translation>
    </message>
    <message>
        <source>No color code in what was dropped</source>
        <translation>ドロップされたものにカラーコードがありません</translation>
    </message>
    <message>
        <source>&amp;Copy as %1</source>
        <translation>%1 としてコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy as &amp;%1</source>
        <translation>&amp;%1 としてコピー</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Websafe Color Tintory</source>
        <translation>Tintory – Web セーフカラー</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>赤(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>緑(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>青(&amp;B)</translation>
    </message>
    <message>
        <source>Drag the color out, or drop one here.
Ctrl+C copies it, Ctrl+V pastes one, Ctrl+P picks one from the screen;
the right button opens the menu.</source>
        <translation>色をドラッグして取り出すか、ここに色をドロップします。
Ctrl+C でコピー、Ctrl+V で貼り付け、Ctrl+P で画面から色を取ります。
右ボタンでメニューが開きます。</translation>
    </message>
    <message>
        <source>&amp;Make Safe</source>
        <translation>セーフ化(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Web Safe Only</source>
        <translation>Web セーフのみ(&amp;W)</translation>
    </message>
    <message>
        <source>Name of Color</source>
        <translation>色の名前</translation>
    </message>
    <message>
        <source>Web Safe?</source>
        <translation>Web セーフ？</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Tintory color mixer</source>
        <translation>Tintory カラーミキサー</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>色見本</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>カラーコード</translation>
    </message>
    <message>
        <source>Name of color</source>
        <translation>色の名前</translation>
    </message>
    <message>
        <source>Web safe</source>
        <translation>Web セーフ</translation>
    </message>
    <message>
        <source>Code format</source>
        <translation>カラーコードの形式</translation>
    </message>
    <message>
        <source>Brighten</source>
        <translation>明るく</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>暗く</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>Make Safe</source>
        <translation>セーフ化</translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation>Web セーフのみ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Con&amp;trast...</source>
        <translation>コントラスト(&amp;T)...</translation>
    </message>
    <message>
        <source>Use as &amp;Background</source>
        <translation>背景として使う(&amp;B)</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1</source>
        <translation>クリップボードに不透明な色がありません: %1</translation>
    </message>
    <message>
        <source>No opaque color in the selection: %1</source>
        <translation>選択範囲に不透明な色がありません: %1</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>ドロップされたものに不透明な色がありません: %1</translation>
    </message>
    <message>
        <source>Type a co&amp;lor...</source>
        <translation>色を入力(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Keep Color</source>
        <translation>色を保存(&amp;K)</translation>
    </message>
    <message>
        <source>P&amp;alette...</source>
        <translation>パレット(&amp;A)...</translation>
    </message>
    <message>
        <source>Kept %1 in the palette (Ctrl+Shift+O shows it)</source>
        <translation>%1 をパレットに保存しました（Ctrl+Shift+O で表示）</translation>
    </message>
</context>
<context>
    <name>palette</name>
    <message>
        <source>%1 is not a color palette: it is not UTF-8 text. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 はカラーパレットではありません。UTF-8 のテキストではありません。ファイルはそのままにしてあります。新しいパレットに色を取っておくには、このファイルを別の場所に移してください。</translation>
    </message>
    <message>
        <source>%1 is not a color palette: its first line is not &apos;GIMP Palette&apos;. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 はカラーパレットではありません。1 行目が「GIMP Palette」ではありません。ファイルはそのままにしてあります。新しいパレットに色を取っておくには、このファイルを別の場所に移してください。</translation>
    </message>
    <message>
        <source>%1 is not a color palette: line %2 is not understood. It is left as it is; mend that line or move the file aside to keep colors.</source>
        <translation>%1 はカラーパレットではありません。%2 行目を読み取れません。ファイルはそのままにしてあります。色を取っておくには、その行を直すか、ファイルを別の場所に移してください。</translation>
    </message>
    <message>
        <source>The palette %1 cannot be read (%2); check that you may read it.</source>
        <translation>パレット %1 を読み込めません (%2)。読み取りの権限があるか確認してください。</translation>
    </message>
    <message>
        <source>The palette %1 cannot be written (%2); nothing on disk was changed. Check that its folder may be written and the disk is not full.</source>
        <translation>パレット %1 を書き込めません (%2)。ディスク上のものは何も変わっていません。フォルダーに書き込めるか、ディスクがいっぱいでないか確認してください。</translation>
    </message>
    <message>
        <source>The palette %1 is being changed by another program, which has not finished; try again in a moment.</source>
        <translation>パレット %1 はほかのプログラムが変更中で、まだ終わっていません。少し待ってからもう一度試してください。</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>ロックファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>The folder %1 for the palette cannot be made; check that you may write in the folder above it.</source>
        <translation>パレットのフォルダー %1 を作成できません。その上のフォルダーに書き込めるか確認してください。</translation>
    </message>
</context>
</TS>
