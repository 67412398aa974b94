<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColourLine</name>
    <message>
        <source>Type a color code or a color name</source>
        <translation>Saisissez un code de couleur ou un nom de couleur</translation>
    </message>
    <message>
        <source>Too long for a color: at most %1 characters</source>
        <translation>Trop long pour une couleur&#x202f;: %1 caractères au plus</translation>
    </message>
    <message>
        <source>Not a color; type a code such as %1, or a color name</source>
        <translation>Pas une couleur&#x202f;; saisissez un code comme %1 ou un nom de couleur</translation>
    </message>
    <message>
        <source>Type a color</source>
        <translation>Saisir une couleur</translation>
    </message>
</context>
<context>
    <name>ColourRefusal</name>
    <message>
        <source>&apos;%1&apos; is not a color.</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas une couleur.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has transparency (alpha %2); colors here are opaque.</source>
        <translation>«&#x202f;%1&#x202f;» a de la transparence (alpha %2)&#x202f;; ici les couleurs sont opaques.</translation>
    </message>
    <message>
        <source>%1 has transparency (alpha %2); colors here are opaque</source>
        <translation>%1 a de la transparence (alpha %2)&#x202f;; ici les couleurs sont opaques</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no color of its own; colors here are opaque.</source>
        <translation>«&#x202f;%1&#x202f;» n’a pas de couleur propre&#x202f;; ici les couleurs sont opaques.</translation>
    </message>
    <message>
        <source>%1 has no color of its own; colors here are opaque</source>
        <translation>%1 n’a pas de couleur propre&#x202f;; ici les couleurs sont opaques</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for the color of the text around it, unknown here.</source>
        <translation>«&#x202f;%1&#x202f;» désigne la couleur du texte environnant, inconnue ici.</translation>
    </message>
    <message>
        <source>%1 stands for the color of the text around it, unknown here</source>
        <translation>%1 désigne la couleur du texte environnant, inconnue ici</translation>
    </message>
    <message>
        <source>The text is longer than any color (more than %1 bytes).</source>
        <translation>Le texte est plus long que toute couleur (plus de %1 octets).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than one color; give one.</source>
        <translation>«&#x202f;%1&#x202f;» contient plus d’une couleur&#x202f;; donnez-en une seule.</translation>
    </message>
    <message>
        <source>%1 holds more than one color</source>
        <translation>%1 contient plus d’une couleur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes a value from elsewhere (var(), env() or attr()), unknown here.</source>
        <translation>«&#x202f;%1&#x202f;» prend une valeur ailleurs (var(), env() ou attr()), inconnue ici.</translation>
    </message>
    <message>
        <source>%1 takes a value from elsewhere (var(), env() or attr()), unknown here</source>
        <translation>%1 prend une valeur ailleurs (var(), env() ou attr()), inconnue ici</translation>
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
        <translation>La lisibilité d’un texte dans la couleur de la fenêtre sur une couleur de fond</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Large and normal text in the window&apos;s color on the background color</source>
        <translation>Grand texte et texte normal dans la couleur de la fenêtre sur la couleur de fond</translation>
    </message>
    <message>
        <source>Large text, 18 points</source>
        <translation>Grand texte, 18 points</translation>
    </message>
    <message>
        <source>Normal text, 12 points: the quick brown fox</source>
        <translation>Texte normal, 12 points&#x202f;: portez ce vieux whisky</translation>
    </message>
    <message>
        <source>Positive for dark text on a light background, negative for light text on a dark one</source>
        <translation>Positif pour un texte foncé sur un fond clair, négatif pour un texte clair sur un fond foncé</translation>
    </message>
    <message>
        <source>Background color swatch</source>
        <translation>Aperçu de la couleur de fond</translation>
    </message>
    <message>
        <source>&amp;Paste Background</source>
        <translation>&amp;Coller le fond</translation>
    </message>
    <message>
        <source>Take the background color from the clipboard (Ctrl+V)</source>
        <translation>Prendre la couleur de fond dans le presse-papiers (Ctrl+V)</translation>
    </message>
    <message>
        <source>P&amp;ick Background</source>
        <translation>&amp;Prélever le fond</translation>
    </message>
    <message>
        <source>Pick the background color from the screen (Ctrl+P)</source>
        <translation>Prélever la couleur de fond à l’écran (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Swap Colors</source>
        <translation>Éc&amp;hanger les couleurs</translation>
    </message>
    <message>
        <source>The window takes the background color, and the background the window&apos;s color</source>
        <translation>La fenêtre prend la couleur de fond, et le fond la couleur de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Nearest AA Color</source>
        <translation>Couleur AA la plus p&amp;roche</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to the nearest color that reaches AA for normal text on this background</source>
        <translation>Donner à la fenêtre la couleur la plus proche qui atteint AA pour un texte normal sur ce fond</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Contrast ratio %1</source>
        <translation>Rapport de contraste %1</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a level, the ratio it asks for, and whether the pair passes</comment>
        <translation>%1 (%2)&#x202f;: %3</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>APCA Lc %1</source>
        <translation>APCA Lc %1</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the background stays.</source>
        <translation>Aucun code de couleur dans le presse-papiers&#x202f;: le fond ne change pas.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer.</source>
        <translation>Le programme qui détient le presse-papiers ne répond pas.</translation>
    </message>
    <message>
        <source>No web-safe color reaches AA on this background.</source>
        <translation>Aucune couleur compatible Web n’atteint AA sur ce fond.</translation>
    </message>
    <message>
        <source>No color reaches AA on this background.</source>
        <translation>Aucune couleur n’atteint AA sur ce fond.</translation>
    </message>
    <message>
        <source>The window&apos;s color already reaches AA on this background.</source>
        <translation>La couleur de la fenêtre atteint déjà AA sur ce fond.</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1; the background stays.</source>
        <translation>Aucune couleur opaque dans le presse-papiers&#x202f;: %1&#x202f;; le fond ne change pas.</translation>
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
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>at no value</source>
        <translation>à aucune valeur</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between two runs of values</comment>
        <translation> et </translation>
    </message>
    <message>
        <source>Large text, 14 points bold</source>
        <translation>Grand texte, 14 points gras</translation>
    </message>
    <message>
        <source>What APCA&apos;s simple guidance allows at this Lc</source>
        <translation>Ce que le guide simple d’APCA permet à ce Lc</translation>
    </message>
    <message>
        <source>Text color swatch</source>
        <translation>Aperçu de la couleur du texte</translation>
    </message>
    <message>
        <source>Where this bar reaches AA and AAA for normal text, the other two held</source>
        <translation>Où cette barre atteint AA et AAA pour le texte normal, les deux autres fixes</translation>
    </message>
    <message>
        <source>Set the window&apos;s color to this one</source>
        <translation>Donner cette couleur à la fenêtre</translation>
    </message>
    <message>
        <source>Take this color as the background</source>
        <translation>Prendre cette couleur comme fond</translation>
    </message>
    <message>
        <source>reaches AAA</source>
        <translation>atteint AAA</translation>
    </message>
    <message>
        <source>reaches AA</source>
        <translation>atteint AA</translation>
    </message>
    <message>
        <source>%1: AA %2, AAA %3; now %4, %5</source>
        <comment>a channel, where it reaches AA, where AAA, its value, and what it reaches</comment>
        <translation>%1&#x202f;: AA %2, AAA %3&#x202f;; maintenant %4, %5</translation>
    </message>
    <message>
        <source>No text color reaches it</source>
        <translation>Aucune couleur de texte ne l’atteint</translation>
    </message>
    <message>
        <source>No background reaches it</source>
        <translation>Aucun fond ne l’atteint</translation>
    </message>
    <message>
        <source>Text %1, %2</source>
        <translation>Texte %1, %2</translation>
    </message>
    <message>
        <source>Background %1, %2</source>
        <translation>Fond %1, %2</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: the text is %1, the nearest to %2. Uncheck Web Safe Only to swap them exactly.</source>
        <translation>La fenêtre ne garde que des couleurs compatibles Web&#x202f;: le texte est %1, la plus proche de %2. Décochez «&#x202f;Couleurs Web uniquement&#x202f;» pour les échanger exactement.</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>Coller le te&amp;xte</translation>
    </message>
    <message>
        <source>Take the text color from the clipboard (Ctrl+Shift+V); one with transparency is taken as it is seen over the background</source>
        <translation>Prendre la couleur du texte dans le presse-papiers (Ctrl+Maj+V)&#x202f;; une couleur transparente est prise telle qu’elle apparaît sur le fond</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4: the window takes that color.</source>
        <translation>%1 avec l’alpha %2 sur %3 apparaît comme %4&#x202f;: la fenêtre prend cette couleur.</translation>
    </message>
    <message>
        <source>No color code in the clipboard: the text stays.</source>
        <translation>Aucun code de couleur dans le presse-papiers&#x202f;: le texte ne change pas.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no colour reaches the level</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Drag the color out, or right-click to copy it</source>
        <translation>Faites glisser la couleur, ou cliquez du bouton droit pour la copier</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Le plus proche</translation>
    </message>
    <message>
        <source>Text color being worked out</source>
        <translation>Couleur du texte en cours de calcul</translation>
    </message>
    <message>
        <source>Background being worked out</source>
        <translation>Fond en cours de calcul</translation>
    </message>
    <message>
        <source>Nothing to take: no color reaches this level here</source>
        <translation>Rien à prendre&#x202f;: aucune couleur n’atteint ce niveau ici</translation>
    </message>
    <message>
        <source>%1 at alpha %2 over %3 is seen as %4; the window holds only web-safe colors and takes %5, the nearest.</source>
        <translation>%1 avec l’alpha %2 sur %3 apparaît comme %4&#x202f;; la fenêtre ne garde que des couleurs web sûres et prend %5, la plus proche.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Copier en %1</translation>
    </message>
    <message>
        <source>Text %1 on background %2</source>
        <translation>Texte %1 sur fond %2</translation>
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
        <translation>Loupe</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>%1, %2 of %3</source>
        <comment>a color&apos;s code, its place and how many there are</comment>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 of %4</source>
        <comment>a color&apos;s code, its name, its place and how many there are</comment>
        <translation>%1, %2, %3 sur %4</translation>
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
        <translation>Les couleurs gardées pour plus tard, dans l’ordre où elles ont été gardées</translation>
    </message>
    <message>
        <source>Kept colors</source>
        <translation>Couleurs gardées</translation>
    </message>
    <message>
        <source>No colors kept yet. Press Ctrl+D in the main window to keep its color, or drop a color here.</source>
        <translation>Aucune couleur gardée pour l’instant. Appuyez sur Ctrl+D dans la fenêtre principale pour garder sa couleur, ou déposez une couleur ici.</translation>
    </message>
    <message>
        <source>Enter or a click sets the window&apos;s color. F2 names a color, Delete removes it (Ctrl+Z brings it back), Ctrl+Up and Ctrl+Down move it.</source>
        <translation>Entrée ou un clic donne sa couleur à la fenêtre. F2 nomme une couleur, Suppr la retire (Ctrl+Z la remet), Ctrl+Haut et Ctrl+Bas la déplacent.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Keep the colors of a GIMP palette, a style sheet or any text file</source>
        <translation>Garder les couleurs d’une palette GIMP, d’une feuille de style ou de tout fichier texte</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Save the colors as a GIMP palette, CSS custom properties or lines of text</source>
        <translation>Enregistrer les couleurs en palette GIMP, en propriétés personnalisées CSS ou en lignes de texte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>&amp;Keep the Window&apos;s Color</source>
        <translation>&amp;Garder la couleur de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Use Color</source>
        <translation>&amp;Utiliser la couleur</translation>
    </message>
    <message>
        <source>&amp;Name...</source>
        <translation>&amp;Nommer...</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>The window holds only web-safe colors: it shows %1, the nearest to %2. Uncheck Web Safe Only to have it exactly.</source>
        <translation>La fenêtre ne prend que des couleurs sûres pour le Web&#x202f;: elle affiche %1, la plus proche de %2. Décochez «&#x202f;Couleurs Web uniquement&#x202f;» pour l’avoir exactement.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nommer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>No color code in what was dropped: nothing was kept.</source>
        <translation>Aucun code de couleur dans ce qui a été déposé&#x202f;: rien n’a été gardé.</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>Aucune couleur opaque dans ce qui a été déposé&#x202f;: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1 is too large to hold a list of colors.</source>
        <translation>%1 est trop volumineux pour être une liste de couleurs.</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: line %2 is neither a color nor a comment.</source>
        <translation>%1 n’est pas une palette GIMP lisible&#x202f;: la ligne %2 n’est ni une couleur ni un commentaire.</translation>
    </message>
    <message>
        <source>%1 is not a GIMP palette that can be read: it is not UTF-8 text.</source>
        <translation>%1 n’est pas une palette GIMP lisible&#x202f;: ce n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>No colors found in %1: nothing was kept.</source>
        <translation>Aucune couleur trouvée dans %1&#x202f;: rien n’a été gardé.</translation>
    </message>
    <message>
        <source>Colors kept from %1: %2.</source>
        <translation>Couleurs gardées de %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. Choose another folder.</source>
        <translation>Impossible d’écrire %1&#x202f;: %2. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Colors saved in %1: %2.</source>
        <translation>Couleurs enregistrées dans %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <source>Palettes and style sheets (*.gpl *.css *.scss *.less *.html *.svg *.txt);;All files (*)</source>
        <translation>Palettes et feuilles de style (*.gpl *.css *.scss *.less *.html *.svg *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propriétés personnalisées CSS (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one color a line (*.txt)</source>
        <translation>Texte brut, une couleur par ligne (*.txt)</translation>
    </message>
    <message>
        <source>Export Colors</source>
        <translation>Exporter les couleurs</translation>
    </message>
</context>
<context>
    <name>PortalColourPicker</name>
    <message>
        <source>The screen color picker stopped.</source>
        <translation>Le sélecteur de couleur à l’écran s’est arrêté.</translation>
    </message>
    <message>
        <source>The screen color picker gave no color.</source>
        <translation>Le sélecteur de couleur à l’écran n’a donné aucune couleur.</translation>
    </message>
    <message>
        <source>No screen color picker is available.</source>
        <translation>Aucun sélecteur de couleur à l’écran n’est disponible.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#x202f;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#x202f;:</translation>
    </message>
</context>
<context>
    <name>X11ScreenReader</name>
    <message>
        <source>Another program holds the mouse or keyboard.</source>
        <translation>Un autre programme retient la souris ou le clavier.</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>L’écran ne peut pas être lu ici.</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>the copied color could not be kept after Exit: %1 could not be started (%2); install tintory again.</source>
        <translation>la couleur copiée n’a pas pu être conservée après Quitter&#x202f;: %1 n’a pas pu être lancé (%2)&#x202f;; réinstallez tintory.</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>il n’a pas répondu dans les %1 secondes</translation>
    </message>
    <message>
        <source>it could not open the display</source>
        <translation>il n’a pas pu ouvrir l’affichage</translation>
    </message>
    <message>
        <source>another program copied meanwhile</source>
        <translation>un autre programme a copié entre-temps</translation>
    </message>
    <message>
        <source>it ended without holding the clipboard</source>
        <translation>il s’est arrêté sans prendre le presse-papiers</translation>
    </message>
    <message>
        <source>the copied color could not be kept after Exit: %1 did not take the clipboard (%2).</source>
        <translation>la couleur copiée n’a pas pu être conservée après Quitter&#x202f;: %1 n’a pas pris le presse-papiers (%2).</translation>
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
        <source>COLOR</source>
        <translation>COULEUR</translation>
    </message>
    <message>
        <source>When the window ends, write its color to standard output as Ctrl+C copies it.</source>
        <translation>À la fermeture de la fenêtre, écrire sa couleur sur la sortie standard, telle que Ctrl+C la copie.</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FORME</translation>
    </message>
    <message>
        <source>Open no window: pick a color from the screen as Ctrl+P does, write it to standard output and exit.</source>
        <translation>N’ouvrir aucune fenêtre&#x202f;: prélever une couleur à l’écran comme Ctrl+P, l’écrire sur la sortie standard et quitter.</translation>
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
        <translation>Les options propres à Qt fonctionnent aussi, entre autres&#x202f;:
  -platform NOM     Ouvrir la fenêtre sur cette plateforme&#x202f;: xcb, wayland, offscreen.
  -style NOM        Dessiner les contrôles dans ce style, par exemple Fusion.
  -display DISPLAY  Le serveur X à utiliser (X11 seulement).
</translation>
    </message>
    <message>
        <source>The keys and the controls are described in tintory(1).
</source>
        <translation>Les touches et les contrôles sont décrits dans la page de manuel tintory(1), en anglais&#x202f;:
man tintory
</translation>
    </message>
    <message>
        <source>Try &apos;tintory --help&apos; for the options.</source>
        <translation>Essayez «&#x202f;tintory --help&#x202f;» pour voir les options.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>--copy only works with --pick: the window copies with Ctrl+C.</source>
        <translation>--copy ne fonctionne qu’avec --pick&#x202f;: la fenêtre copie avec Ctrl+C.</translation>
    </message>
    <message>
        <source>Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,
green and blue, and the window shows the color, its code, its name and
whether it is web-safe.</source>
        <translation>Tintory, un mélangeur de couleurs pour pages Web&#x202f;: trois barres de défilement règlent
le rouge, le vert et le bleu, et la fenêtre montre la couleur, son code, son nom
et si elle est compatible Web.</translation>
    </message>
    <message>
        <source>TEXT&gt; &lt;BACKGROUND</source>
        <translation>TEXTE&gt; &lt;FOND</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or a color was picked; 1 when a pick was
given up, or no display was found; 2 when an option or a color is wrong; 3 when no
color can be picked here. With --contrast: 0 when the pair reaches AA for normal text,
1 when it does not.
</source>
        <translation>Code de sortie&#x202f;: 0 quand la fenêtre a été fermée ou une couleur prélevée&#x202f;; 1 quand un
prélèvement a été abandonné ou qu’aucun affichage n’a été trouvé&#x202f;; 2 quand une option
ou une couleur est erronée&#x202f;; 3 quand aucune couleur ne peut être prélevée ici. Avec
--contrast&#x202f;: 0 quand la paire atteint AA pour un texte normal, 1 sinon.
</translation>
    </message>
    <message>
        <source>--contrast takes two colors, the text&apos;s and the background&apos;s, e.g. --contrast &apos;#336699&apos; white.</source>
        <translation>--contrast prend deux couleurs, celle du texte et celle du fond, par exemple --contrast &apos;#336699&apos; white.</translation>
    </message>
    <message>
        <source>--contrast opens no window; of the other options it only works with --web-safe.</source>
        <translation>--contrast n’ouvre aucune fenêtre&#x202f;; des autres options, il ne fonctionne qu’avec --web-safe.</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set); start tintory from a desktop session, or name a display with -display or a platform with -platform.</source>
        <translation>aucun affichage trouvé (DISPLAY n’est pas défini)&#x202f;; lancez tintory depuis une session de bureau, ou nommez un affichage avec -display ou une plateforme avec -platform.</translation>
    </message>
    <message>
        <source>cannot open the X display &apos;%1&apos;; start tintory from a desktop session, or name a display that is running with DISPLAY or -display.</source>
        <translation>impossible d’ouvrir l’affichage X «&#x202f;%1&#x202f;»&#x202f;; lancez tintory depuis une session de bureau, ou nommez un affichage en marche avec DISPLAY ou -display.</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (XDG_RUNTIME_DIR is not set); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>impossible de joindre l’affichage Wayland «&#x202f;%1&#x202f;» (XDG_RUNTIME_DIR n’est pas défini)&#x202f;; lancez tintory depuis une session de bureau, ou nommez un compositeur en marche avec WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>cannot reach the Wayland display &apos;%1&apos; (no compositor at %2); start tintory from a desktop session, or name a running compositor with WAYLAND_DISPLAY.</source>
        <translation>impossible de joindre l’affichage Wayland «&#x202f;%1&#x202f;» (aucun compositeur à %2)&#x202f;; lancez tintory depuis une session de bureau, ou nommez un compositeur en marche avec WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: %2 takes hex, rgb, hsl or oklch.</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un format&#x202f;: %2 prend hex, rgb, hsl ou oklch.</translation>
    </message>
    <message>
        <source>%1 takes any CSS color: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name.</source>
        <translation>%1 accepte toute couleur CSS&#x202f;: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() ou un nom.</translation>
    </message>
    <message>
        <source>Start showing COLOR, given as a paste takes it: any CSS color (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name) or r, g, b.</source>
        <translation>Démarrer sur COULEUR, écrite comme pour un collage&#x202f;: toute couleur CSS (#hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() ou un nom) ou r, g, b.</translation>
    </message>
    <message>
        <source>Start in Web Safe Only mode, the color rounded to web-safe; with --pick or --convert, write the nearest web-safe color.</source>
        <translation>Démarrer en mode «&#x202f;Couleurs Web uniquement&#x202f;», la couleur arrondie à une couleur compatible Web&#x202f;; avec --pick ou --convert, écrire la couleur compatible Web la plus proche.</translation>
    </message>
    <message>
        <source>The form --print, --pick and --convert write the color in: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) or oklch (oklch(l% c h)).</source>
        <translation>La forme dans laquelle --print, --pick et --convert écrivent la couleur&#x202f;: hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, s%, l%)) ou oklch (oklch(l% c h)).</translation>
    </message>
    <message>
        <source>Open no window: write the color of TEXT (any CSS color) in the form --format names, #RRGGBB without it. With - as TEXT, convert each line of standard input, one answer a line.</source>
        <translation>N’ouvrir aucune fenêtre&#x202f;: écrire la couleur de TEXTE (toute couleur CSS) dans la forme que nomme --format, #RRGGBB sans lui. Avec - comme TEXTE, convertir chaque ligne de l’entrée standard, une réponse par ligne.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>--convert takes one color, or - to read one color a line from standard input.</source>
        <translation>--convert prend une couleur, ou - pour lire une couleur par ligne sur l’entrée standard.</translation>
    </message>
    <message>
        <source>--convert opens no window; of the other options it only works with --format and --web-safe.</source>
        <translation>--convert n’ouvre pas de fenêtre&#x202f;; des autres options, il ne fonctionne qu’avec --format et --web-safe.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>passes: none</source>
        <translation>niveaux atteints&#x202f;: aucun</translation>
    </message>
    <message>
        <source>passes: %1</source>
        <comment>the levels a pair of colors reaches</comment>
        <translation>niveaux atteints&#x202f;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the levels reached</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#x202f;: %1.</translation>
    </message>
    <message>
        <source>%1 opens the window with a color; it does not work with %2.</source>
        <translation>%1 ouvre la fenêtre avec une couleur&#x202f;; elle ne fonctionne pas avec %2.</translation>
    </message>
    <message>
        <source>Open no window: write the contrast ratio of TEXT on BACKGROUND, the levels it reaches, its APCA Lc and, when it falls short of AA for normal text, the nearest color that reaches it (web-safe with --web-safe), and for AAA too. A TEXT with transparency is measured as seen over BACKGROUND.</source>
        <translation>N’ouvrir aucune fenêtre&#x202f;: écrire le rapport de contraste de TEXTE sur FOND, les niveaux qu’il atteint, son Lc APCA et, s’il n’atteint pas AA pour un texte normal, la couleur la plus proche qui l’atteint (compatible Web avec --web-safe), et de même pour AAA. Un TEXTE transparent est mesuré tel qu’il apparaît sur FOND.</translation>
    </message>
    <message>
        <source>Open no window: keep the color of TEXT (any CSS color, web-safe with --web-safe) at the end of the palette. With - as TEXT, keep one color a line of standard input.</source>
        <translation>Sans ouvrir de fenêtre&#x202f;: garder la couleur de TEXTE (toute couleur CSS, web-safe avec --web-safe) à la fin de la palette. Avec - comme TEXTE, garder une couleur par ligne de l’entrée standard.</translation>
    </message>
    <message>
        <source>Open no window: write the kept colors, one a line, in the form --format names (#RRGGBB without it), each followed by a tab and its name when it has one; --format gpl writes a GIMP palette, --format css CSS custom properties.</source>
        <translation>Sans ouvrir de fenêtre&#x202f;: écrire les couleurs gardées, une par ligne, dans la forme que nomme --format (#RRGGBB sans lui), chacune suivie d’une tabulation et de son nom quand elle en a un&#x202f;; --format gpl écrit une palette GIMP, --format css des propriétés personnalisées CSS.</translation>
    </message>
    <message>
        <source>With --keep and --palette: 1 when the palette cannot be read or written.
</source>
        <translation>Avec --keep et --palette&#x202f;: 1 quand la palette ne peut être lue ou écrite.
</translation>
    </message>
    <message>
        <source>--format only works with --print, --pick, --convert or --palette.</source>
        <translation>--format ne fonctionne qu’avec --print, --pick, --convert ou --palette.</translation>
    </message>
    <message>
        <source>--keep takes one color, or - to read one color a line from standard input.</source>
        <translation>--keep prend une couleur, ou - pour lire une couleur par ligne sur l’entrée standard.</translation>
    </message>
    <message>
        <source>--keep opens no window; of the other options it only works with --web-safe.</source>
        <translation>--keep n’ouvre pas de fenêtre&#x202f;; des autres options, il ne fonctionne qu’avec --web-safe.</translation>
    </message>
    <message>
        <source>--palette opens no window; of the other options it only works with --format.</source>
        <translation>--palette n’ouvre pas de fenêtre&#x202f;; des autres options, il ne fonctionne qu’avec --format.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: with --palette, %2 takes hex, rgb, hsl, oklch, gpl or css.</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un format&#x202f;: avec --palette, %2 prend hex, rgb, hsl, oklch, gpl ou css.</translation>
    </message>
    <message>
        <source>nearest: none, no web-safe color reaches %1 on this background</source>
        <translation>plus proche&#x202f;: aucune, aucune couleur Web n’atteint %1 sur ce fond</translation>
    </message>
    <message>
        <source>nearest: none, no color reaches %1 on this background</source>
        <translation>plus proche&#x202f;: aucune, aucune couleur n’atteint %1 sur ce fond</translation>
    </message>
    <message>
        <source>nearest AAA: none, no web-safe color reaches %1 on this background</source>
        <translation>plus proche AAA&#x202f;: aucune, aucune couleur Web n’atteint %1 sur ce fond</translation>
    </message>
    <message>
        <source>nearest AAA: none, no color reaches %1 on this background</source>
        <translation>plus proche AAA&#x202f;: aucune, aucune couleur n’atteint %1 sur ce fond</translation>
    </message>
    <message>
        <source>nearest: %1 (web-safe) reaches %2</source>
        <translation>plus proche&#x202f;: %1 (couleur Web) atteint %2</translation>
    </message>
    <message>
        <source>nearest: %1 reaches %2</source>
        <translation>plus proche&#x202f;: %1 atteint %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 (web-safe) reaches %2</source>
        <translation>plus proche AAA&#x202f;: %1 (couleur Web) atteint %2</translation>
    </message>
    <message>
        <source>nearest AAA: %1 reaches %2</source>
        <translation>plus proche AAA&#x202f;: %1 atteint %2</translation>
    </message>
    <message>
        <source>seen: %1, %2 at alpha %3 over %4</source>
        <comment>the color seen, the text&apos;s color, its alpha, the background</comment>
        <translation>vue&#x202f;: %1, %2 avec l’alpha %3 sur %4</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d’écriture&#x202f;: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>impossible de lire l’entrée standard&#x202f;: %1</translation>
    </message>
</context>
<context>
    <name>contrastwords</name>
    <message>
        <source>AA normal text</source>
        <translation>AA texte normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA texte de grande taille</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texte normal</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA texte de grande taille</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>Contenu non textuel</translation>
    </message>
    <message>
        <source>Body text, as preferred (Lc 90 or more)</source>
        <translation>Texte courant, recommandé (Lc 90 ou plus)</translation>
    </message>
    <message>
        <source>Body text, at the least (Lc 75)</source>
        <translation>Texte courant, au minimum (Lc 75)</translation>
    </message>
    <message>
        <source>Other content text, not body text (Lc 60)</source>
        <translation>Autre texte de contenu, pas le texte courant (Lc 60)</translation>
    </message>
    <message>
        <source>Large headlines only (Lc 45)</source>
        <translation>Grands titres seulement (Lc 45)</translation>
    </message>
    <message>
        <source>Non-text only, not for text (Lc 30)</source>
        <translation>Contenu non textuel seulement, pas pour du texte (Lc 30)</translation>
    </message>
    <message>
        <source>Not for text (below Lc 30)</source>
        <translation>Pas pour du texte (sous Lc 30)</translation>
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
        <translation>Compatible Web</translation>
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
        <translation>Tintory – couleurs compatibles Web</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>Drag the color out, or drop one here.
Ctrl+C copies it, Ctrl+V pastes one, Ctrl+P picks one from the screen;
the right button opens the menu.</source>
        <translation>Faites glisser la couleur au-dehors, ou déposez-en une ici.
Ctrl+C la copie, Ctrl+V en colle une, Ctrl+P en prélève une à l’écran&#x202f;;
le bouton droit ouvre le menu.</translation>
    </message>
    <message>
        <source>&amp;Make Safe</source>
        <translation>Rendre &amp;compatible</translation>
    </message>
    <message>
        <source>&amp;Web Safe Only</source>
        <translation>Couleurs &amp;Web uniquement</translation>
    </message>
    <message>
        <source>Name of Color</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>Web Safe?</source>
        <translation>Compatible Web&#x202f;?</translation>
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
        <translation>Compatible Web</translation>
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
        <translation>Rendre compatible Web</translation>
    </message>
    <message>
        <source>Web Safe Only</source>
        <translation>Couleurs Web uniquement</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Con&amp;trast...</source>
        <translation>Con&amp;traste...</translation>
    </message>
    <message>
        <source>Use as &amp;Background</source>
        <translation>Utiliser comme &amp;fond</translation>
    </message>
    <message>
        <source>No opaque color in the clipboard: %1</source>
        <translation>Aucune couleur opaque dans le presse-papiers&#x202f;: %1</translation>
    </message>
    <message>
        <source>No opaque color in the selection: %1</source>
        <translation>Aucune couleur opaque dans la sélection&#x202f;: %1</translation>
    </message>
    <message>
        <source>No opaque color in what was dropped: %1</source>
        <translation>Aucune couleur opaque dans ce qui a été déposé&#x202f;: %1</translation>
    </message>
    <message>
        <source>&amp;Keep Color</source>
        <translation>&amp;Garder la couleur</translation>
    </message>
    <message>
        <source>Kept %1 in the palette (Ctrl+Shift+O shows it)</source>
        <translation>%1 gardée dans la palette (Ctrl+Maj+O l’affiche)</translation>
    </message>
    <message>
        <source>Type a co&amp;lor...</source>
        <translation>&amp;Saisir une couleur...</translation>
    </message>
    <message>
        <source>P&amp;alette...</source>
        <translation>Pal&amp;ette...</translation>
    </message>
</context>
<context>
    <name>palette</name>
    <message>
        <source>%1 is not a color palette: it is not UTF-8 text. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 n’est pas une palette de couleurs&#x202f;: ce n’est pas du texte UTF-8. Il est laissé tel quel&#x202f;; mettez-le de côté pour garder des couleurs dans une nouvelle palette.</translation>
    </message>
    <message>
        <source>%1 is not a color palette: its first line is not &apos;GIMP Palette&apos;. It is left as it is; move it aside to keep colors in a new palette.</source>
        <translation>%1 n’est pas une palette de couleurs&#x202f;: sa première ligne n’est pas «&#x202f;GIMP Palette&#x202f;». Il est laissé tel quel&#x202f;; mettez-le de côté pour garder des couleurs dans une nouvelle palette.</translation>
    </message>
    <message>
        <source>%1 is not a color palette: line %2 is not understood. It is left as it is; mend that line or move the file aside to keep colors.</source>
        <translation>%1 n’est pas une palette de couleurs&#x202f;: la ligne %2 n’est pas comprise. Il est laissé tel quel&#x202f;; corrigez cette ligne ou mettez le fichier de côté pour garder des couleurs.</translation>
    </message>
    <message>
        <source>The palette %1 cannot be read (%2); check that you may read it.</source>
        <translation>La palette %1 ne peut pas être lue (%2)&#x202f;; vérifiez que vous avez le droit de la lire.</translation>
    </message>
    <message>
        <source>The palette %1 cannot be written (%2); nothing on disk was changed. Check that its folder may be written and the disk is not full.</source>
        <translation>La palette %1 ne peut pas être écrite (%2)&#x202f;; rien n’a été modifié sur le disque. Vérifiez que son dossier est accessible en écriture et que le disque n’est pas plein.</translation>
    </message>
    <message>
        <source>The palette %1 is being changed by another program, which has not finished; try again in a moment.</source>
        <translation>La palette %1 est en cours de modification par un autre programme, qui n’a pas terminé&#x202f;; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>son fichier de verrou %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>The folder %1 for the palette cannot be made; check that you may write in the folder above it.</source>
        <translation>Le dossier %1 de la palette ne peut pas être créé&#x202f;; vérifiez que vous pouvez écrire dans le dossier qui le contient.</translation>
    </message>
</context>
</TS>
