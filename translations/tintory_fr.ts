<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Loupe</translation>
    </message>
</context>
<context>
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped</source>
        <translation>Le sélecteur de couleur à l’écran s’est arrêté</translation>
    </message>
    <message>
        <source>The screen color picker gave no color</source>
        <translation>Le sélecteur de couleur à l’écran n’a donné aucune couleur</translation>
    </message>
    <message>
        <source>No screen color picker is available</source>
        <translation>Aucun sélecteur de couleur à l’écran n’est disponible</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>Another program holds the mouse or keyboard</source>
        <translation>Un autre programme retient la souris ou le clavier</translation>
    </message>
    <message>
        <source>The screen cannot be read here</source>
        <translation>L’écran ne peut pas être lu ici</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Start showing COLOR, given as a paste takes it: #RRGGBB, #RGB, rgb(r, g, b), hsl(h, s%, l%), oklch(l% c h) or a color name.</source>
        <translation>Démarrer en affichant COULEUR, écrite comme un collage la prend : #RRGGBB, #RGB, rgb(r, g, b), hsl(h, s%, l%), oklch(l% c h) ou un nom de couleur.</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COULEUR</translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick, write the nearest web-safe color.</source>
        <translation>Démarrer en mode « Web sûres seules », la couleur arrondie à une couleur Web sûre ; avec --pick, écrire la couleur Web sûre la plus proche.</translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation>À la fin de la fenêtre, écrire sa couleur sur la sortie standard, telle que Ctrl+C la copie.</translation>
    </message>
    <message>
        <source>The form --print and --pick write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation>La forme dans laquelle --print et --pick écrivent la couleur : hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) ou oklch (oklch(l% c h)).</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FORME</translation>
    </message>
    <message>
        <source>Open no window: pick a color from the screen as Ctrl+P does, write it to standard output and exit.</source>
        <translation>N’ouvrir aucune fenêtre : prélever une couleur à l’écran comme Ctrl+P, l’écrire sur la sortie standard et quitter.</translation>
    </message>
    <message>
        <source>With --pick, put the color on the clipboard too.</source>
        <translation>Avec --pick, mettre aussi la couleur dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, among them:
  -platform NAME    Open the window on this platform: xcb, wayland, offscreen.
  -style NAME       Draw the controls in this style, e.g. Fusion.
  -display DISPLAY  The X server to use (X11 only).
</source>
        <translation>Les options propres à Qt fonctionnent aussi, entre autres :
  -platform NOM     Ouvrir la fenêtre sur cette plateforme : xcb, wayland, offscreen.
  -style NOM        Dessiner les contrôles dans ce style, par exemple Fusion.
  -display DISPLAY  Le serveur X à utiliser (X11 seulement).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here.
</source>
        <translation>Code de sortie : 0 quand la fenêtre a été fermée ou une couleur prélevée ; 1 quand un
prélèvement a été abandonné ou qu’aucun affichage n’a été trouvé ; 2 quand une option
ou une couleur est erronée ; 3 quand aucune couleur ne peut être prélevée ici.
</translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation>Les touches et les contrôles sont décrits dans tintory(1).
</translation>
    </message>
    <message>
        <source>Try &apos;tintory --help&apos; for the options.</source>
        <translation>Essayez « tintory --help » pour voir les options.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a color. --color takes #RRGGBB, #RGB, rgb(r, g, b), r, g, b, hsl(h, s%, l%), oklch(l% c h) or a color name such as Navy.</source>
        <translation>« %1 » n’est pas une couleur. --color prend #RRGGBB, #RGB, rgb(r, g, b), r, g, b, hsl(h, s%, l%), oklch(l% c h) ou un nom de couleur comme Navy.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no form --format knows; it takes hex, rgb, hsl or oklch.</source>
        <translation>« %1 » n’est pas une forme que --format connaît ; il prend hex, rgb, hsl ou oklch.</translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation>--copy ne fonctionne qu’avec --pick : la fenêtre copie avec Ctrl+C.</translation>
    </message>
    <message>
        <source>--color opens the window with a color; it does not work with --pick.</source>
        <translation>--color ouvre la fenêtre avec une couleur ; il ne fonctionne pas avec --pick.</translation>
    </message>
    <message>
        <source>--format only works with --print or --pick.</source>
        <translation>--format ne fonctionne qu’avec --print ou --pick.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or name a platform with -platform.</source>
        <translation>aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini) ; lancez-le depuis une session de bureau, ou nommez une plateforme avec -platform.</translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation>Tintory, un mélangeur de couleurs pour pages Web : trois barres de défilement règlent
le rouge, le vert et le bleu, et la fenêtre montre la couleur, son code, son nom
et si elle est sûre pour le Web.</translation>
    </message>
</context>
<context>
    <name>frmTintory</name>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Decimal RGB</source>
        <translation>RVB décimal</translation>
    </message>
    <message>
        <source>Web Safe</source>
        <translation>Web sûre</translation>
    </message>
    <message>
        <source>&amp;Paste color</source>
        <translation>Co&amp;ller une couleur</translation>
    </message>
    <message>
        <source>Pick from the &amp;screen</source>
        <translation>&amp;Prélever à l’écran</translation>
    </message>
    <message>
        <source>No color code in the clipboard</source>
        <translation>Aucun code de couleur dans le presse-papiers</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer</source>
        <translation>Le programme qui détient le presse-papiers ne répond pas</translation>
    </message>
    <message>
        <source>No color code in the selection</source>
        <translation>Aucun code de couleur dans la sélection</translation>
    </message>
    <message>
        <source>The program holding the selection does not answer</source>
        <translation>Le programme qui détient la sélection ne répond pas</translation>
    </message>
    <message>
        <source>No color code in what was dropped</source>
        <translation>Aucun code de couleur dans ce qui a été déposé</translation>
    </message>
    <message>
        <source>&amp;Copy as %1</source>
        <translation>&amp;Copier en %1</translation>
    </message>
    <message>
        <source>Copy as &amp;%1</source>
        <translation>Copier en &amp;%1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Websafe Color Tintory</source>
        <translation>Tintory – couleurs sûres pour le Web</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;R</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;V</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;B</translation>
    </message>
    <message>
        <source>Drag the color out, or drop one here.
Ctrl+C copies it, Ctrl+V pastes one, Ctrl+P picks one from the screen;
the right button opens the menu.</source>
        <translation>Faites glisser la couleur au-dehors, ou déposez-en une ici.
Ctrl+C la copie, Ctrl+V en colle une, Ctrl+P en prélève une à l’écran ;
le bouton droit ouvre le menu.</translation>
    </message>
    <message>
        <source>&amp;Make Safe</source>
        <translation>Rendre &amp;sûre</translation>
    </message>
    <message>
        <source>&amp;Web Safe Only</source>
        <translation>&amp;Web sûres seules</translation>
    </message>
    <message>
        <source>Name of Color</source>
        <translation>Nom couleur</translation>
    </message>
    <message>
        <source>Web Safe?</source>
        <translation>Web sûre ?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Tintory color mixer</source>
        <translation>Mélangeur de couleurs Tintory</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>Échantillon de couleur</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Code de la couleur</translation>
    </message>
    <message>
        <source>Name of color</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>Web safe</source>
        <translation>Web sûre</translation>
    </message>
    <message>
        <source>Code format</source>
        <translation>Format du code</translation>
    </message>
    <message>
        <source>Brighten</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Make Safe</source>
        <translation>Rendre sûre</translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation>Web sûres seules</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
