/* The program's functions that run from its start to the window's first paint, placed
   together at the head of its code, so that the code in memory for the whole run is little
   more than what the start used (the kernel maps a program's code in 64 KiB blocks around
   each place touched). Written by scripts/startup-order; a function missing here still works,
   only from further away. The translations' catalogues go behind the unwinding tables, away
   from the constant data the start reads: only one of them is read, and only in its language. */
SECTIONS
{
  .text.start :
  {
    *crt1.o(.text .text.*)
    *crti.o(.text .text.*)
    *crtbegin*.o(.text .text.*)
    *(.text.startup .text.startup.*)
    *(.text._Z16cachedPanelStylev .text._Z16cachedPanelStylev.*)
    *(.text._Z18unreachableDisplayiPPc .text._Z18unreachableDisplayiPPc.*)
    *(.text._Z23qInitResources_picturesv .text._Z23qInitResources_picturesv.*)
    *(.text._Z25qInitResources_cataloguesv .text._Z25qInitResources_cataloguesv.*)
    *(.text._ZN10frmTintory11decimalNameEv .text._ZN10frmTintory11decimalNameEv.*)
    *(.text._ZN10frmTintory11eventFilterEP7QObjectP6QEvent .text._ZN10frmTintory11eventFilterEP7QObjectP6QEvent.*)
    *(.text._ZN10frmTintory11qt_metacastEPKc .text._ZN10frmTintory11qt_metacastEPKc.*)
    *(.text._ZN10frmTintory11setTabCycleEv .text._ZN10frmTintory11setTabCycleEv.*)
    *(.text._ZN10frmTintory11showReadoutERKN6colour7ReadoutE .text._ZN10frmTintory11showReadoutERKN6colour7ReadoutE.*)
    *(.text._ZN10frmTintory13placeControlsEv .text._ZN10frmTintory13placeControlsEv.*)
    *(.text._ZN10frmTintory14createControlsEv .text._ZN10frmTintory14createControlsEv.*)
    *(.text._ZN10frmTintory15addWindowActionERK7QStringRK12QKeySequenceMS_FvvE .text._ZN10frmTintory15addWindowActionERK7QStringRK12QKeySequenceMS_FvvE.*)
    *(.text._ZN10frmTintory15connectHandlersEv .text._ZN10frmTintory15connectHandlersEv.*)
    *(.text._ZN10frmTintory15hexadecimalNameEv .text._ZN10frmTintory15hexadecimalNameEv.*)
    *(.text._ZN10frmTintory16applyRangeLimitsERKN6colour9RangeModeE .text._ZN10frmTintory16applyRangeLimitsERKN6colour9RangeModeE.*)
    *(.text._ZN10frmTintory17connectColourWaysEv .text._ZN10frmTintory17connectColourWaysEv.*)
    *(.text._ZN10frmTintory18setAccessibleNamesEv .text._ZN10frmTintory18setAccessibleNamesEv.*)
    *(.text._ZN10frmTintory18setColoursAndFontsEv .text._ZN10frmTintory18setColoursAndFontsEv.*)
    *(.text._ZN10frmTintory8setTextsEv .text._ZN10frmTintory8setTextsEv.*)
    *(.text._ZN10frmTintory9Form_LoadEv .text._ZN10frmTintory9Form_LoadEv.*)
    *(.text._ZN10frmTintory9setSwatchEiii .text._ZN10frmTintory9setSwatchEiii.*)
    *(.text._ZN10frmTintoryC1EP7QWidget .text._ZN10frmTintoryC1EP7QWidget.*)
    *(.text._ZN10frmTintoryC2EP7QWidget .text._ZN10frmTintoryC2EP7QWidget.*)
    *(.text._ZN11commandline15describeProgramEv .text._ZN11commandline15describeProgramEv.*)
    *(.text._ZN11commandline4readEiPPc .text._ZN11commandline4readEiPPc.*)
    *(.text._ZN12ColourSwatch11qt_metacastEPKc .text._ZN12ColourSwatch11qt_metacastEPKc.*)
    *(.text._ZN12ColourSwatch18qt_static_metacallEP7QObjectN11QMetaObject4CallEiPPv .text._ZN12ColourSwatch18qt_static_metacallEP7QObjectN11QMetaObject4CallEiPPv.*)
    *(.text._ZN12ColourSwatchC1EP7QWidget .text._ZN12ColourSwatchC1EP7QWidget.*)
    *(.text._ZN12ColourSwatchC2EP7QWidget .text._ZN12ColourSwatchC2EP7QWidget.*)
    *(.text._ZN12_GLOBAL__N_111environmentEPKc .text._ZN12_GLOBAL__N_111environmentEPKc.*)
    *(.text._ZN12_GLOBAL__N_113qtOptionValueEiPPcSt17basic_string_viewIcSt11char_traitsIcEE .text._ZN12_GLOBAL__N_113qtOptionValueEiPPcSt17basic_string_viewIcSt11char_traitsIcEE.*)
    *(.text._ZN12_GLOBAL__N_116accessibleWindowERK7QStringP7QObject .text._ZN12_GLOBAL__N_116accessibleWindowERK7QStringP7QObject.*)
    *(.text._ZN12_GLOBAL__N_116growIntoFreeRoomEP7QWidgeti .text._ZN12_GLOBAL__N_116growIntoFreeRoomEP7QWidgeti.*)
    *(.text._ZN12_GLOBAL__N_116setTextIfChangedEP9QLineEditRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE .text._ZN12_GLOBAL__N_116setTextIfChangedEP9QLineEditRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.*)
    *(.text._ZN12_GLOBAL__N_17drawingERK7QString .text._ZN12_GLOBAL__N_17drawingERK7QString.*)
    *(.text._ZN12_GLOBAL__N_17pictureERK7QString .text._ZN12_GLOBAL__N_17pictureERK7QString.*)
    *(.text._ZN12_GLOBAL__N_18loadFromERK7QLocaleRK7QStringS5_ .text._ZN12_GLOBAL__N_18loadFromERK7QLocaleRK7QStringS5_.*)
    *(.text._ZN13PictureButton18qt_static_metacallEP7QObjectN11QMetaObject4CallEiPPv .text._ZN13PictureButton18qt_static_metacallEP7QObjectN11QMetaObject4CallEiPPv.*)
    *(.text._ZN13PictureButtonC1EP7QWidget .text._ZN13PictureButtonC1EP7QWidget.*)
    *(.text._ZN13PictureButtonC2EP7QWidget .text._ZN13PictureButtonC2EP7QWidget.*)
    *(.text._ZN15InstantCheckBox5eventEP6QEvent .text._ZN15InstantCheckBox5eventEP6QEvent.*)
    *(.text._ZN15SteadyHoldClockC1Ev .text._ZN15SteadyHoldClockC1Ev.*)
    *(.text._ZN15SteadyHoldClockC2Ev .text._ZN15SteadyHoldClockC2Ev.*)
    *(.text._ZN16ChannelScrollBar10paintEventEP11QPaintEvent .text._ZN16ChannelScrollBar10paintEventEP11QPaintEvent.*)
    *(.text._ZN16ChannelScrollBar18qt_static_metacallEP7QObjectN11QMetaObject4CallEiPPv .text._ZN16ChannelScrollBar18qt_static_metacallEP7QObjectN11QMetaObject4CallEiPPv.*)
    *(.text._ZN16ChannelScrollBarC1EP7QWidget .text._ZN16ChannelScrollBarC1EP7QWidget.*)
    *(.text._ZN16ChannelScrollBarC2EP7QWidget .text._ZN16ChannelScrollBarC2EP7QWidget.*)
    *(.text._ZN17ExactTextComboBox18qt_static_metacallEP7QObjectN11QMetaObject4CallEiPPv .text._ZN17ExactTextComboBox18qt_static_metacallEP7QObjectN11QMetaObject4CallEiPPv.*)
    *(.text._ZN17ExactTextComboBoxC1EP7QWidget .text._ZN17ExactTextComboBoxC1EP7QWidget.*)
    *(.text._ZN17ExactTextComboBoxC2EP7QWidget .text._ZN17ExactTextComboBoxC2EP7QWidget.*)
    *(.text._ZN17InstantPushButton5eventEP6QEvent .text._ZN17InstantPushButton5eventEP6QEvent.*)
    *(.text._ZN5QHashI7QString8QPointerI6QStyleEEixERKS0_ .text._ZN5QHashI7QString8QPointerI6QStyleEEixERKS0_.*)
    *(.text._ZN6colour10colourNameESt17basic_string_viewIcSt11char_traitsIcEE .text._ZN6colour10colourNameESt17basic_string_viewIcSt11char_traitsIcEE.*)
    *(.text._ZN6colour12_GLOBAL__N_19appendHexERNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEs .text._ZN6colour12_GLOBAL__N_19appendHexERNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEs.*)
    *(.text._ZN6colour12namedColoursEv .text._ZN6colour12namedColoursEv.*)
    *(.text._ZN6colour7hexCodeB5cxx11Esss .text._ZN6colour7hexCodeB5cxx11Esss.*)
    *(.text._ZN6colour7readoutEsssSt17basic_string_viewIcSt11char_traitsIcEE .text._ZN6colour7readoutEsssSt17basic_string_viewIcSt11char_traitsIcEE.*)
    *(.text._ZN6colour9isWebSafeEsss .text._ZN6colour9isWebSafeEsss.*)
    *(.text._ZN8language4loadERK7QLocale .text._ZN8language4loadERK7QLocale.*)
    *(.text._ZN8language4loadEv .text._ZN8language4loadEv.*)
    *(.text._ZN8language6unloadEv .text._ZN8language6unloadEv.*)
    *(.text._ZN8language7installEv .text._ZN8language7installEv.*)
    *(.text._ZNK10frmTintory10metaObjectEv .text._ZNK10frmTintory10metaObjectEv.*)
    *(.text._ZNK10frmTintory8channelsEv .text._ZNK10frmTintory8channelsEv.*)
    *(.text._ZNK12ColourSwatch10metaObjectEv .text._ZNK12ColourSwatch10metaObjectEv.*)
    *(.text._ZNK12_GLOBAL__N_116CachedPanelStyle13drawPrimitiveEN6QStyle16PrimitiveElementEPK12QStyleOptionP8QPainterPK7QWidget .text._ZNK12_GLOBAL__N_116CachedPanelStyle13drawPrimitiveEN6QStyle16PrimitiveElementEPK12QStyleOptionP8QPainterPK7QWidget.*)
    *(.text._ZNK12_GLOBAL__N_117TroughPagingStyle9styleHintEN6QStyle9StyleHintEPK12QStyleOptionPK7QWidgetP16QStyleHintReturn .text._ZNK12_GLOBAL__N_117TroughPagingStyle9styleHintEN6QStyle9StyleHintEPK12QStyleOptionPK7QWidgetP16QStyleHintReturn.*)
    *(.text._ZNK13PictureButton10metaObjectEv .text._ZNK13PictureButton10metaObjectEv.*)
    *(.text._ZNK15InstantCheckBox10metaObjectEv .text._ZNK15InstantCheckBox10metaObjectEv.*)
    *(.text._ZNK16ChannelScrollBar10metaObjectEv .text._ZNK16ChannelScrollBar10metaObjectEv.*)
    *(.text._ZNK17ExactTextComboBox10metaObjectEv .text._ZNK17ExactTextComboBox10metaObjectEv.*)
    *(.text._ZNK17InstantPushButton10metaObjectEv .text._ZNK17InstantPushButton10metaObjectEv.*)
    *(.text._ZNSt17_Function_handlerIFvvEZN10frmTintoryC4EP7QWidgetEUlvE_E10_M_managerERSt9_Any_dataRKS6_St18_Manager_operation .text._ZNSt17_Function_handlerIFvvEZN10frmTintoryC4EP7QWidgetEUlvE_E10_M_managerERSt9_Any_dataRKS6_St18_Manager_operation.*)
    *(.text._ZNSt8functionIFvvEEaSEOS1_ .text._ZNSt8functionIFvvEEaSEOS1_.*)
  }
}
INSERT BEFORE .text;
SECTIONS
{
  .rodata.catalogues :
  {
    *qrc_catalogues.cpp.o(.rodata.*qt_resource_data*)
  }
}
INSERT AFTER .eh_frame;
