#pragma once

class QStyle;

// A style for the readout boxes: the application's style, with each box's panel (its background
// and frame) drawn once and then copied. The readout rewrites their text after every
// movement, and drawing the frame anew costs several times what drawing the text does.
QStyle *cachedPanelStyle();
