// A style plug-in standing for the desktop themes that jump to the clicked spot of a trough
// and paint text boxes from their theme, whatever colour the palette asks for. The style
// factory makes it under the name "Themed", as it makes any installed style.

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStylePlugin>

namespace {

class ThemedStyle : public QProxyStyle
{
public:
    ThemedStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition ||
            hint == SH_ScrollBar_MiddleClickAbsolutePosition)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelLineEdit)
            painter->fillRect(option->rect, QColor(250, 240, 230));
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

class ThemedStylePlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "themedstyle.json")
public:
    QStyle *create(const QString &key) override
    {
        return key.compare(QLatin1String("Themed"), Qt::CaseInsensitive) == 0 ? new ThemedStyle
                                                                              : nullptr;
    }
};

#include "themedstyle.moc"
