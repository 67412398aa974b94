<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ColourLine</name>
    <message>
        <source>Type a color code or a color name</source>
        <translation>اكتب رمز لون أو اسم لون</translation>
    </message>
    <message>
        <source>Too long for a color: at most %1 characters</source>
        <translation>أطول من أن يكون لونًا: %1 حرفًا على الأكثر</translation>
    </message>
    <message>
        <source>Not a color; type a code such as %1, or a color name</source>
        <translation>ليس لونًا؛ اكتب رمزًا مثل %1 أو اسم لون</translation>
    </message>
    <message>
        <source>Type a color</source>
        <translation>اكتب لونًا</translation>
    </message>
</context>
<context>
    <name>ColourRefusal</name>
    <message>
        <source>&apos;%1&apos; is not a color.</source>
        <translation>«%1» ليس لونًا.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has transparency (alpha %2); colors here are opaque.</source>
        <translation>«%1» فيه شفافية (ألفا %2)؛ الألوان هنا معتمة.</translation>
    </message>
    <message>
        <source>%1 has transparency (alpha %2); colors here are opaque</source>
        <translation>%1 فيه شفافية (ألفا %2)؛ الألوان هنا معتمة</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no color of its own; colors here are opaque.</source>
        <translation>«%1» ليس له لون خاص به؛ الألوان هنا معتمة.</translation>
    </message>
    <message>
        <source>%1 has no color of its own; colors here are opaque</source>
        <translation>%1 ليس له لون خاص به؛ الألوان هنا معتمة</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for the color of the text around it, unknown here.</source>
        <translation>«%1» يدل على لون النص المحيط به، وهو غير معروف هنا.</translation>
    </message>
    <message>
        <source>%1 stands for the color of the text around it, unknown here</source>
        <translation>%1 يدل على لون النص المحيط به، وهو غير معروف هنا</translation>
    </message>
    <message>
        <source>The text is longer than any color (more than %1 bytes).</source>
        <translation>النص أطول من أي لون (أكثر من %1 بايت).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than one color; give one.</source>
        <translation>«%1» يحتوي على أكثر من لون؛ اذكر لونًا واحدًا.</translation>
    </message>
    <message>
        <source>%1 holds more than one color</source>
        <translation>%1 يحتوي على أكثر من لون</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes a value from elsewhere (var(), env() or attr()), unknown here.</source>
        <translation>«%1» يأخذ قيمة من مكان آخر (var() أو env() أو attr())، وهي غير معروفة هنا.</translation>
    </message>
    <message>
        <source>%1 takes a value from elsewhere (var(), env() or attr()), unknown here</source>
        <translation>%1 يأخذ قيمة من مكان آخر (var() أو env() أو attr())، وهي غير معروفة هنا</translation>
    </message>
</context>
<context>
    <name>ContrastView</name>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>How well text in the window&apos;s color reads on a background color</source>
        <translation>مدى وضوح نص بلون النافذة على لون خلفية</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>عيّنة</translation>
    </message>
    <message>
        <source>Large and normal text in the window&apos;s color on the background color</source>
        <translation>نص كبير ونص عادي بلون النافذة على لون الخلفية</translation>
    </message>
    <message>
        <source>Large text, 18 points</source>
        <translation>نص كبير، 18 نقطة</translation>
    </message>
    <message>
        <source>Normal text, 12 points: the quick brown fox</source>
        <translation>نص عادي، 12 نقطة: نص حكيم له سر قاطع</translation>
    </message>
    <message>
        <source>Positive for dark text on a light background, negative for light text on a dark one</source>
        <translation>موجب لنص داكن على خلفية فاتحة، وسالب لنص فاتح على خلفية داكنة</translation>
    </message>
    <message>
        <source>Background color swatch</source>
        <translation>عيّنة لون الخلفية</translation>
    </message>
    <message>
        <source>&amp;Paste Background</source>
        <translation>&amp;لصق الخلفية</translation>
    </message>
    <message>
        <source>Take the background color from the clipboard (Ctrl+V)</source>
        <translation>خذ لون الخلفية من الحافظة (Ctrl+V)</translation>
    </message>
    <message>
        <source>P&amp;ick Background</source>
        <translation>ال&amp;تقاط الخلفية</translation>
    </message>
    <message>
        <source>Pick the background color from the screen (Ctrl+P)</source>
        <translation>التقط لون الخلفية من الشاشة (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Swap Colors</source>
        <translation>ت&amp;بديل اللونين</translation>
    </message>
    <message>
        <source>The window takes the background color, and the background the window&apos;s color</source>
        <translation>تأخذ النافذة لون الخلفية، وتأخذ الخلفية لون النافذة</translation>
    </message>
    <message>
        <source>&amp;Nearest AA Color</source>
        <translation>أ&amp;قرب لون AA</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to the nearest color that reaches AA for normal text on this background</source>
        <translation>اضبط لون النافذة على أقرب لون يبلغ AA للنص العادي على هذه الخلفية</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>أغلق هذه النافذة</translation>
    </message>
    <message>
        <source>Contrast ratio %1</source>
        <translation>نسبة التباين %1</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a level, the ratio it asks for, and whether the pair passes</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>يجتاز</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>لا يجتاز</translation>
    </message>
    <message>
        <source>APCA Lc %1</source>
        <translation>APCA Lc %1</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the background stays.</source>
        <translation>لا يوجد رمز لون في الحافظة: تبقى الخلفية كما هي.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer.</source>
        <translation>البرنامج الذي يملك الحافظة لا يستجيب.</translation>
    </message>
    <message>
        <source>No web-safe color reaches AA on this background.</source>
        <translation>لا يبلغ أي لون آمن للويب مستوى AA على هذه الخلفية.</translation>
    </message>
    <message>
        <source>No color reaches AA on this background.</source>
        <translation>لا يبلغ أي لون مستوى AA على هذه الخلفية.</translation>
    </message>
    <message>
        <source>The window&apos;s color already reaches AA on this background.</source>
        <translation>لون النافذة يبلغ مستوى AA على هذه الخلفية بالفعل.</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1; the background stays.</source>
        <translation>لا يوجد لون معتم في الحافظة: %1؛ تبقى الخلفية كما هي.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>الأحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>الأخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>الأزرق</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>عند %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>at no value</source>
        <translation>لا عند أي قيمة</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between two runs of values</comment>
        <translation> و</translation>
    </message>
    <message>
        <source>Large text, 14 points bold</source>
        <translation>نص كبير، 14 نقطة غامق</translation>
    </message>
    <message>
        <source>What APCA&apos;s simple guidance allows at this Lc</source>
        <translation>ما تسمح به إرشادات APCA المبسطة عند قيمة Lc هذه</translation>
    </message>
    <message>
        <source>Text color swatch</source>
        <translation>عيّنة لون النص</translation>
    </message>
    <message>
        <source>Where this bar reaches AA and AAA for normal text, the other two held</source>
        <translation>أين يبلغ هذا الشريط المستوى AA وAAA للنص العادي، مع تثبيت الشريطين الآخرين</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to this one</source>
        <translation>اجعل لون النافذة هذا اللون</translation>
    </message>
    <message>
        <source>Take this color as the background</source>
        <translation>اتخذ هذا اللون خلفية</translation>
    </message>
    <message>
        <source>reaches AAA</source>
        <translation>يبلغ AAA</translation>
    </message>
    <message>
        <source>reaches AA</source>
        <translation>يبلغ AA</translation>
    </message>
    <message>
        <source>%1: AA %2, AAA %3; now %4, %5</source>
        <comment>a channel, where it reaches AA, where AAA, its value, and what it reaches</comment>
        <translation>%1: AA %2، AAA %3؛ الآن %4، %5</translation>
    </message>
    <message>
        <source>No text color reaches it</source>
        <translation>لا يبلغه أي لون للنص</translation>
    </message>
    <message>
        <source>No background reaches it</source>
        <translation>لا تبلغه أي خلفية</translation>
    </message>
    <message>
        <source>Text %1, %2</source>
        <translation>النص %1، %2</translation>
    </message>
    <message>
        <source>Background %1, %2</source>
        <translation>الخلفية %1، %2</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: the text is %1, the nearest to %2. Uncheck Web Safe Only to swap them exactly.</source>
        <translation>النافذة لا تحمل إلا الألوان الآمنة للويب: النص %1، الأقرب إلى %2. ألغِ تحديد «الآمنة للويب فقط» لتبديلهما بدقة.</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>لصق لون ال&amp;نص</translation>
    </message>
    <message>
        <source>Take the text color from the clipboard (Ctrl+Shift+V); one with transparency is taken as it is seen over the background</source>
        <translation>خذ لون النص من الحافظة (Ctrl+Shift+V)؛ يؤخذ اللون ذو الشفافية كما يُرى فوق الخلفية</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4: the window takes that color.</source>
        <translation>يُرى %1 بشفافية ألفا %2 فوق %3 على أنه %4: تأخذ النافذة هذا اللون.</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the text stays.</source>
        <translation>لا يوجد رمز لون في الحافظة: يبقى النص كما هو.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no colour reaches the level</comment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Drag the color out, or right-click to copy it</source>
        <translation>اسحب اللون للخارج، أو انقر بالزر الأيمن لنسخه</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>الأقرب</translation>
    </message>
    <message>
        <source>Text color being worked out</source>
        <translation>لون النص قيد الحساب</translation>
    </message>
    <message>
        <source>Background being worked out</source>
        <translation>الخلفية قيد الحساب</translation>
    </message>
    <message>
        <source>Nothing to take: no color reaches this level here</source>
        <translation>لا شيء لأخذه: لا يبلغ أي لون هذا المستوى هنا</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4; the window holds only web-safe colors and takes %5, the nearest.</source>
        <translation>يُرى %1 بشفافية ألفا %2 فوق %3 على أنه %4؛ لا تحمل النافذة إلا ألوانًا آمنة للويب، فتأخذ %5، الأقرب إليه.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>نسخ بصيغة %1</translation>
    </message>
    <message>
        <source>Text %1 on background %2</source>
        <translation>النص %1 على الخلفية %2</translation>
    </message>
</context>
<context>
    <name>ExactTextComboBox</name>
    <message>
        <source>%1 list</source>
        <translation>قائمة %1</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Magnifier</source>
        <translation>مكبّر</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>%1, %2 of %3</source>
        <comment>a color&apos;s code, its place and how many there are</comment>
        <translation>%1، %2 من %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 of %4</source>
        <comment>a color&apos;s code, its name, its place and how many there are</comment>
        <translation>%1، %2، %3 من %4</translation>
    </message>
</context>
<context>
    <name>PaletteView</name>
    <message>
        <source>Palette</source>
        <translation>لوحة الألوان</translation>
    </message>
    <message>
        <source>The colors kept for later, in the order they were kept</source>
        <translation>الألوان المحفوظة لوقت لاحق، بترتيب حفظها</translation>
    </message>
    <message>
        <source>Kept colors</source>
        <translation>الألوان المحفوظة</translation>
    </message>
    <message>
        <source>No colors kept yet. Press Ctrl+D in the main window to keep its color, or drop a color here.</source>
        <translation>لا توجد ألوان محفوظة بعد. اضغط Ctrl+D في النافذة الرئيسية لحفظ لونها، أو أفلت لونًا هنا.</translation>
    </message>
    <message>
        <source>Enter or a click sets the window&apos;s color. F2 names a color, Delete removes it (Ctrl+Z brings it back), Ctrl+Up and Ctrl+Down move it.</source>
        <translation>يضبط Enter أو النقر لون النافذة. يسمّي F2 اللون، ويزيله Delete (ويعيده Ctrl+Z)، وينقله Ctrl+Up وCtrl+Down.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>ا&amp;ستيراد...</translation>
    </message>
    <message>
        <source>Keep the colors of a GIMP palette, a style sheet or any text file</source>
        <translation>حفظ ألوان لوحة GIMP أو ورقة أنماط أو أي ملف نصي</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>ت&amp;صدير...</translation>
    </message>
    <message>
        <source>Save the colors as a GIMP palette, CSS custom properties or lines of text</source>
        <translation>حفظ الألوان لوحةَ GIMP أو خصائص CSS مخصصة أو أسطرًا نصية</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>إغلاق هذه النافذة</translation>
    </message>
    <message>
        <source>&amp;Keep the Window&apos;s Color</source>
        <translation>&amp;حفظ لون النافذة</translation>
    </message>
    <message>
        <source>&amp;Use Color</source>
        <translation>ا&amp;ستخدام اللون</translation>
    </message>
    <message>
        <source>&amp;Name...</source>
        <translation>&amp;تسمية...</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>نقل لأ&amp;على</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>نقل لأ&amp;سفل</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: it shows %1, the nearest to %2. Uncheck Web Safe Only to have it exactly.</source>
        <translation>لا تحمل النافذة إلا ألوانًا آمنة للويب: فهي تعرض %1، الأقرب إلى %2. ألغِ تحديد «الآمنة للويب فقط» للحصول عليه تمامًا.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>تسمية</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>No color code in what was dropped: nothing was kept.</source>
        <translation>لا يوجد رمز لون فيما أُفلت: لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>لا يوجد لون معتم فيما أُفلت: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>تتعذر قراءة %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to hold a list of colors.</source>
        <translation>%1 أكبر من أن يكون قائمة ألوان.</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: line %2 is neither a color nor a comment.</source>
        <translation>%1 ليس لوحة GIMP يمكن قراءتها: السطر %2 ليس لونًا ولا تعليقًا.</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: it is not UTF-8 text.</source>
        <translation>%1 ليس لوحة GIMP يمكن قراءتها: ليس نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>No colors found in %1: nothing was kept.</source>
        <translation>لم يُعثر على ألوان في %1: لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Colors kept from %1: %2.</source>
        <translation>الألوان المحفوظة من %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another folder.</source>
        <translation>تعذرت كتابة %1: %2. اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>Colors saved in %1: %2.</source>
        <translation>الألوان المحفوظة في %1: %2.</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>استيراد ألوان</translation>
    </message>
    <message>
        <source>Palettes and style sheets (*.gpl *.css *.scss *.less *.html *.svg *.txt);;All files (*)</source>
        <translation>لوحات الألوان وأوراق الأنماط (*.gpl *.css *.scss *.less *.html *.svg *.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>لوحة GIMP ‏(*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>خصائص CSS مخصصة (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one color a line (*.txt)</source>
        <translation>نص عادي، لون في كل سطر (*.txt)</translation>
    </message>
    <message>
        <source>Export Colors</source>
        <translation>تصدير الألوان</translation>
    </message>
</context>
<context>
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped.</source>
        <translation>توقّف منتقي الألوان من الشاشة.</translation>
    </message>
    <message>
        <source>The screen color picker gave no color.</source>
        <translation>لم يُعطِ منتقي الألوان من الشاشة أي لون.</translation>
    </message>
    <message>
        <source>No screen color picker is available.</source>
        <translation>لا يتوفّر منتقي ألوان من الشاشة.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>Another program holds the mouse or keyboard.</source>
        <translation>برنامج آخر يستحوذ على الفأرة أو لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>لا يمكن قراءة الشاشة هنا.</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>the copied color could not be kept after Exit: %1 could not be started (%2); install tintory again.</source>
        <translation>تعذّر إبقاء اللون المنسوخ بعد الخروج: تعذّر تشغيل %1 (%2)؛ ثبّت tintory من جديد.</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>لم يستجب خلال %1 ثانية</translation>
    </message>
    <message>
        <source>it could not open the display</source>
        <translation>تعذّر عليه فتح الشاشة</translation>
    </message>
    <message>
        <source>another program copied meanwhile</source>
        <translation>نسخ برنامج آخر في أثناء ذلك</translation>
    </message>
    <message>
        <source>it ended without holding the clipboard</source>
        <translation>انتهى دون أن يتولّى الحافظة</translation>
    </message>
    <message>
        <source>the copied color could not be kept after Exit: %1 did not take the clipboard (%2).</source>
        <translation>تعذّر إبقاء اللون المنسوخ بعد الخروج: لم يتولَّ %1 الحافظة (%2).</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>اعرض هذه المساعدة واخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>اعرض الإصدار واخرج.</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>لون</translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation>عند إغلاق النافذة، اكتب لونها في المخرج القياسي كما ينسخه Ctrl+C.</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>تنسيق</translation>
    </message>
    <message>
        <source>Open no window: pick a color from the screen as Ctrl+P does, write it to standard output and exit.</source>
        <translation>لا تفتح نافذة: التقط لونًا من الشاشة كما يفعل Ctrl+P، واكتبه في المخرج القياسي ثم اخرج.</translation>
    </message>
    <message>
        <source>With --pick, put the color on the clipboard too.</source>
        <translation>مع --pick، ضع اللون في الحافظة أيضًا.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, among them:
  -platform NAME    Open the window on this platform: xcb, wayland, offscreen.
  -style NAME       Draw the controls in this style, e.g. Fusion.
  -display DISPLAY  The X server to use (X11 only).
</source>
        <translation>تعمل خيارات Qt الخاصة أيضًا، ومنها:
  -platform اسم     افتح النافذة على هذه المنصة: xcb أو wayland أو offscreen.
  -style اسم        ارسم عناصر التحكم بهذا النمط، مثل Fusion.
  -display DISPLAY  خادم X المستخدم (X11 فقط).
</translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation>المفاتيح وعناصر التحكم موصوفة في صفحة الدليل tintory(1)، بالإنجليزية:
man tintory
</translation>
    </message>
    <message>
        <source>Try &apos;tintory --help&apos; for the options.</source>
        <translation>جرّب «tintory --help» لعرض الخيارات.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>معامل غير متوقع «%1».</translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation>--copy يعمل مع --pick فقط: النافذة تنسخ بـ Ctrl+C.</translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation>Tintory، مازج ألوان لصفحات الويب: ثلاثة أشرطة تمرير تضبط الأحمر والأخضر
والأزرق، وتعرض النافذة اللون ورمزه واسمه وهل هو آمن للويب.</translation>
    </message>
    <message>
        <source>TEXT&gt; &lt;BACKGROUND</source>
        <translation>نص&gt; &lt;خلفية</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here. With --contrast: 0 when the pair reaches AA for normal text,
1 when it does not.
</source>
        <translation>حالة الخروج: 0 عند إغلاق النافذة أو التقاط لون؛ 1 عند التخلي عن الالتقاط أو عدم
العثور على شاشة؛ 2 عند خطأ في خيار أو لون؛ 3 عندما لا يمكن التقاط لون هنا. ومع
--contrast: 0 عندما يبلغ الزوج AA للنص العادي، و1 عندما لا يبلغه.
</translation>
    </message>
    <message>
        <source>--contrast takes two colors, the text&apos;s and the background&apos;s, e.g. --contrast &apos;#336699&apos; white.</source>
        <translation>يأخذ --contrast لونين، لون النص ولون الخلفية، مثل --contrast &apos;#336699&apos; white.</translation>
    </message>
    <message>
        <source>--contrast opens no window; of the other options it only works with --web-safe.</source>
        <translation>لا يفتح --contrast نافذة؛ ومن الخيارات الأخرى لا يعمل إلا مع --web-safe.</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set); start tintory from a desktop session, or name a display with -display or a platform with -platform.</source>
        <translation>لم يُعثر على شاشة (لم يُضبط DISPLAY)؛ شغّل tintory من جلسة سطح مكتب، أو سمِّ شاشة بـ -display أو منصة بـ -platform.</translation>
    </message>
    <message>
        <source>cannot open the X display &apos;%1&apos;; start tintory from a desktop session, or name a display that is running with DISPLAY or -display.</source>
        <translation>تعذّر فتح شاشة X «%1»؛ شغّل tintory من جلسة سطح مكتب، أو سمِّ شاشة تعمل بـ DISPLAY أو -display.</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (XDG_RUNTIME_DIR is not set); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>تعذّر الوصول إلى شاشة Wayland «%1» (لم يُضبط XDG_RUNTIME_DIR)؛ شغّل tintory من جلسة سطح مكتب، أو سمِّ مركّبًا يعمل بـ WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (no compositor at %2); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>تعذّر الوصول إلى شاشة Wayland «%1» (لا يوجد مركّب في %2)؛ شغّل tintory من جلسة سطح مكتب، أو سمِّ مركّبًا يعمل بـ WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: %2 takes hex, rgb, hsl or oklch.</source>
        <translation>«%1» ليس تنسيقًا: يقبل %2 ‏hex أو rgb أو hsl أو oklch.</translation>
    </message>
    <message>
        <source>%1 takes any CSS color: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name.</source>
        <translation>يقبل %1 أي لون CSS: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() أو اسمًا.</translation>
    </message>
    <message>
        <source>Start showing COLOR, given as a paste takes it: any CSS color (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name) or r, g, b.</source>
        <translation>ابدأ بعرض &lt;لون&gt;، مكتوبًا كما يقبله اللصق: أي لون CSS (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() أو اسم) أو r, g, b.</translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick or --convert, write the nearest web-safe color.</source>
        <translation>ابدأ في وضع «الآمنة للويب فقط» مع تقريب اللون إلى لون آمن للويب؛ ومع --pick أو --convert اكتب أقرب لون آمن للويب.</translation>
    </message>
    <message>
        <source>The form --print, --pick and --convert write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation>الصيغة التي يكتب بها --print و--pick و--convert اللون: hex (#RRGGBB) أو rgb (rgb(r, g, b)) أو hsl (hsl(h, s%, l%)) أو oklch (oklch(l% c h)).</translation>
    </message>
    <message>
        <source>Open no window: write the color of TEXT (any CSS color) in the form --format names, #RRGGBB without it. With - as TEXT, convert each line of standard input, one answer a line.</source>
        <translation>لا تفتح نافذة: اكتب لون &lt;نص&gt; (أي لون CSS) بالصيغة التي يسميها --format، و#RRGGBB من دونه. ومع - بدل &lt;نص&gt; حوّل كل سطر من الدخل القياسي، جوابًا واحدًا لكل سطر.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>--convert takes one color, or - to read one color a line from standard input.</source>
        <translation>يأخذ --convert لونًا واحدًا، أو - لقراءة لون واحد في كل سطر من الدخل القياسي.</translation>
    </message>
    <message>
        <source>--convert opens no window; of the other options it only works with --format and --web-safe.</source>
        <translation>لا يفتح --convert نافذة؛ ومن الخيارات الأخرى لا يعمل إلا مع --format و--web-safe.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>passes: none</source>
        <translation>يجتاز: لا شيء</translation>
    </message>
    <message>
        <source>passes: %1</source>
        <comment>the levels a pair of colors reaches</comment>
        <translation>يجتاز: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the levels reached</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>%1 opens the window with a color; it does not work with %2.</source>
        <translation>%1 يفتح النافذة بلون؛ ولا يعمل مع %2.</translation>
    </message>
    <message>
        <source>Open no window: write the contrast ratio of TEXT on BACKGROUND, the levels it reaches, its APCA Lc and, when it falls short of AA for normal text, the nearest color that reaches it (web-safe with --web-safe), and for AAA too. A TEXT with transparency is measured as seen over BACKGROUND.</source>
        <translation>لا تفتح نافذة: اكتب نسبة تباين &lt;نص&gt; على &lt;خلفية&gt;، والمستويات التي يبلغها، وقيمة APCA Lc، وإن قصُر عن AA للنص العادي فأقرب لون يبلغه (لون آمن للويب مع --web-safe)، وكذلك لـ AAA. يُقاس &lt;نص&gt; ذو الشفافية كما يُرى فوق &lt;خلفية&gt;.</translation>
    </message>
    <message>
        <source>Open no window: keep the color of TEXT (any CSS color, web-safe with --web-safe) at the end of the palette. With - as TEXT, keep one color a line of standard input.</source>
        <translation>لا تفتح نافذة: احتفظ بلون &lt;نص&gt; (أي لون CSS، والآمن للويب مع --web-safe) في آخر لوحة الألوان. ومع - بدل &lt;نص&gt; احتفظ بلون واحد من كل سطر من الدخل القياسي.</translation>
    </message>
    <message>
        <source>Open no window: write the kept colors, one a line, in the form --format names (#RRGGBB without it), each followed by a tab and its name when it has one; --format gpl writes a GIMP palette, --format css CSS custom properties.</source>
        <translation>لا تفتح نافذة: اكتب الألوان المحفوظة، لونًا واحدًا في كل سطر، بالصيغة التي يسميها --format، و#RRGGBB من دونه، يتبع كلَّ لون له اسم جدولةٌ ثم اسمه؛ ويكتب --format gpl لوحة ألوان GIMP، و--format css خصائص CSS مخصصة.</translation>
    </message>
    <message>
        <source>With --keep and --palette: 1 when the palette cannot be read or written.
</source>
        <translation>ومع --keep و--palette: 1 عندما لا يمكن قراءة لوحة الألوان أو كتابتها.
</translation>
    </message>
    <message>
        <source>--format only works with --print, --pick, --convert or --palette.</source>
        <translation>لا يعمل --format إلا مع --print أو --pick أو --convert أو --palette.</translation>
    </message>
    <message>
        <source>--keep takes one color, or - to read one color a line from standard input.</source>
        <translation>يأخذ --keep لونًا واحدًا، أو - لقراءة لون واحد في كل سطر من الدخل القياسي.</translation>
    </message>
    <message>
        <source>--keep opens no window; of the other options it only works with --web-safe.</source>
        <translation>لا يفتح --keep نافذة؛ ومن الخيارات الأخرى لا يعمل إلا مع --web-safe.</translation>
    </message>
    <message>
        <source>--palette opens no window; of the other options it only works with --format.</source>
        <translation>لا يفتح --palette نافذة؛ ومن الخيارات الأخرى لا يعمل إلا مع --format.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: with --palette, %2 takes hex, rgb, hsl, oklch, gpl or css.</source>
        <translation>«%1» ليس تنسيقًا: مع --palette يقبل %2 ‏hex أو rgb أو hsl أو oklch أو gpl أو css.</translation>
    </message>
    <message>
        <source>nearest: none, no web-safe color reaches %1 on this background</source>
        <translation>الأقرب: لا شيء، لا لون آمنًا للويب يبلغ %1 على هذه الخلفية</translation>
    </message>
    <message>
        <source>nearest: none, no color reaches %1 on this background</source>
        <translation>الأقرب: لا شيء، لا لون يبلغ %1 على هذه الخلفية</translation>
    </message>
    <message>
        <source>nearest AAA: none, no web-safe color reaches %1 on this background</source>
        <translation>الأقرب لـ AAA: لا شيء، لا لون آمنًا للويب يبلغ %1 على هذه الخلفية</translation>
    </message>
    <message>
        <source>nearest AAA: none, no color reaches %1 on this background</source>
        <translation>الأقرب لـ AAA: لا شيء، لا لون يبلغ %1 على هذه الخلفية</translation>
    </message>
    <message>
        <source>nearest: %1 (web-safe) reaches %2</source>
        <translation>الأقرب: %1 (آمن للويب) يبلغ %2</translation>
    </message>
    <message>
        <source>nearest: %1 reaches %2</source>
        <translation>الأقرب: %1 يبلغ %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 (web-safe) reaches %2</source>
        <translation>الأقرب لـ AAA: %1 (آمن للويب) يبلغ %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 reaches %2</source>
        <translation>الأقرب لـ AAA: %1 يبلغ %2</translation>
    </message>
    <message>
        <source>seen: %1, %2 at alpha %3 over %4</source>
        <comment>the color seen, the text&apos;s color, its alpha, the background</comment>
        <translation>يُرى: %1، وهو %2 بشفافية ألفا %3 فوق %4</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>خطأ في الكتابة: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>تعذّرت قراءة الدخل القياسي: %1</translation>
    </message>
</context>
<context>
    <name>contrastwords</name>
    <message>
        <source>AA normal text</source>
        <translation>نص عادي AA</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>نص كبير AA</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>نص عادي AAA</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>نص كبير AAA</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>غير نصي</translation>
    </message>
    <message>
        <source>Body text, as preferred (Lc 90 or more)</source>
        <translation>نص المتن، كما يُفضَّل (Lc 90 أو أكثر)</translation>
    </message>
    <message>
        <source>Body text, at the least (Lc 75)</source>
        <translation>نص المتن، في الحد الأدنى (Lc 75)</translation>
    </message>
    <message>
        <source>Other content text, not body text (Lc 60)</source>
        <translation>نصوص المحتوى الأخرى، لا نص المتن (Lc 60)</translation>
    </message>
    <message>
        <source>Large headlines only (Lc 45)</source>
        <translation>العناوين الكبيرة فقط (Lc 45)</translation>
    </message>
    <message>
        <source>Non-text only, not for text (Lc 30)</source>
        <translation>لغير النص فقط، لا للنص (Lc 30)</translation>
    </message>
    <message>
        <source>Not for text (below Lc 30)</source>
        <translation>لا يصلح للنص (أقل من Lc 30)</translation>
    </message>
</context>
<context>
    <name>frmTintory</name>
    <message>
        <source>Hexadecimal</source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source>Decimal RGB</source>
        <translation>RGB عشري</translation>
    </message>
    <message>
        <source>Web Safe</source>
        <translation>آمن للويب</translation>
    </message>
    <message>
        <source>&amp;Paste color</source>
        <translation>&amp;لصق لون</translation>
    </message>
    <message>
        <source>Pick from the &amp;screen</source>
        <translation>التقاط من ال&amp;شاشة</translation>
    </message>
    <message>
        <source>No color code in the clipboard</source>
        <translation>لا يوجد رمز لون في الحافظة</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer</source>
        <translation>البرنامج الذي يملك الحافظة لا يستجيب</translation>
    </message>
    <message>
        <source>No color code in the selection</source>
        <translation>لا يوجد رمز لون في التحديد</translation>
    </message>
    <message>
        <source>The program holding the selection does not answer</source>
        <translation>البرنامج الذي يملك التحديد لا يستجيب</translation>
    </message>
    <message>
        <source>No color code in what was dropped</source>
        <translation>لا يوجد رمز لون فيما أُفلت</translation>
    </message>
    <message>
        <source>&amp;Copy as %1</source>
        <translation>&amp;نسخ بصيغة %1</translation>
    </message>
    <message>
        <source>Copy as &amp;%1</source>
        <translation>نسخ بصيغة &amp;%1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>لون</translation>
    </message>
    <message>
        <source>Websafe Color Tintory</source>
        <translation>Tintory للألوان الآمنة للويب</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>أ&amp;حمر</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>أخ&amp;ضر</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>أ&amp;زرق</translation>
    </message>
    <message>
        <source>Drag the color out, or drop one here.
Ctrl+C copies it, Ctrl+V pastes one, Ctrl+P picks one from the screen;
the right button opens the menu.</source>
        <translation>اسحب اللون إلى الخارج، أو أفلت لونًا هنا.
Ctrl+C ينسخه، وCtrl+V يلصق لونًا، وCtrl+P يلتقط لونًا من الشاشة؛
الزر الأيمن يفتح القائمة.</translation>
    </message>
    <message>
        <source>&amp;Make Safe</source>
        <translation>اجعله &amp;آمنًا</translation>
    </message>
    <message>
        <source>&amp;Web Safe Only</source>
        <translation>الآمنة للويب &amp;فقط</translation>
    </message>
    <message>
        <source>Name of Color</source>
        <translation>اسم اللون</translation>
    </message>
    <message>
        <source>Web Safe?</source>
        <translation>آمن للويب؟</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Tintory color mixer</source>
        <translation>مازج الألوان Tintory</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>عيّنة اللون</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>رمز اللون</translation>
    </message>
    <message>
        <source>Name of color</source>
        <translation>اسم اللون</translation>
    </message>
    <message>
        <source>Web safe</source>
        <translation>آمن للويب</translation>
    </message>
    <message>
        <source>Code format</source>
        <translation>صيغة الرمز</translation>
    </message>
    <message>
        <source>Brighten</source>
        <translation>تفتيح</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>تعتيم</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>شمس</translation>
    </message>
    <message>
        <source>Make Safe</source>
        <translation>اجعله آمنًا</translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation>الآمنة للويب فقط</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Con&amp;trast...</source>
        <translation>الت&amp;باين...</translation>
    </message>
    <message>
        <source>Use as &amp;Background</source>
        <translation>استخدامه ك&amp;خلفية</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1</source>
        <translation>لا يوجد لون معتم في الحافظة: %1</translation>
    </message>
    <message>
        <source>No opaque color in the selection: %1</source>
        <translation>لا يوجد لون معتم في التحديد: %1</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>لا يوجد لون معتم فيما أُفلت: %1</translation>
    </message>
    <message>
        <source>&amp;Keep Color</source>
        <translation>&amp;حفظ اللون</translation>
    </message>
    <message>
        <source>Kept %1 in the palette (Ctrl+Shift+O shows it)</source>
        <translation>حُفظ %1 في لوحة الألوان (يعرضها Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Type a co&amp;lor...</source>
        <translation>&amp;كتابة لون...</translation>
    </message>
    <message>
        <source>P&amp;alette...</source>
        <translation>ل&amp;وحة الألوان...</translation>
    </message>
</context>
<context>
    <name>palette</name>
    <message>
        <source>%1 is not a color palette: it is not UTF-8 text. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>الملف %1 ليس لوحة ألوان: ليس نصًا بترميز UTF-8. تُرك كما هو؛ انقله إلى مكان آخر لتحتفظ بالألوان في لوحة جديدة.</translation>
    </message>
    <message>
        <source>%1 is not a color palette: its first line is not &apos;GIMP Palette&apos;. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>الملف %1 ليس لوحة ألوان: سطره الأول ليس «GIMP Palette». تُرك كما هو؛ انقله إلى مكان آخر لتحتفظ بالألوان في لوحة جديدة.</translation>
    </message>
    <message>
        <source>%1 is not a color palette: line %2 is not understood. It is left as it is; mend that line or move the file aside to keep colors.</source>
        <translation>الملف %1 ليس لوحة ألوان: السطر %2 غير مفهوم. تُرك كما هو؛ أصلح ذلك السطر أو انقل الملف إلى مكان آخر لتحتفظ بالألوان.</translation>
    </message>
    <message>
        <source>The palette %1 cannot be read (%2); check that you may read it.</source>
        <translation>لا يمكن قراءة لوحة الألوان %1 (%2)؛ تحقق من أن لك إذن قراءتها.</translation>
    </message>
    <message>
        <source>The palette %1 cannot be written (%2); nothing on disk was changed. Check that its folder may be written and the disk is not full.</source>
        <translation>لا يمكن كتابة لوحة الألوان %1 (%2)؛ لم يتغير شيء على القرص. تحقق من أن مجلدها قابل للكتابة وأن القرص غير ممتلئ.</translation>
    </message>
    <message>
        <source>The palette %1 is being changed by another program, which has not finished; try again in a moment.</source>
        <translation>يغيّر برنامج آخر لوحة الألوان %1 ولم ينتهِ بعد؛ حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>لا يمكن إنشاء ملف القفل %1 الخاص بها</translation>
    </message>
    <message>
        <source>The folder %1 for the palette cannot be made; check that you may write in the folder above it.</source>
        <translation>لا يمكن إنشاء المجلد %1 الخاص بلوحة الألوان؛ تحقق من أن لك إذن الكتابة في المجلد الذي يحتويه.</translation>
    </message>
</context>
</TS>
