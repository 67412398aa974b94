#pragma once

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QProxyStyle>

// A proxy style of the given kind over the style the application has now: one instance for
// each base style, made on first use and deleted with the application. A proxy owns its
// base, so the base is a new instance of the application's style, made by the name the
// style factory made it under. A style an application builds in code has no such name;
// the proxy then falls back to the desktop's own style.
template <typename Proxy> QStyle *proxyOverApplicationStyle()
{
    static QHash<QString, QPointer<QStyle>> proxies;
    const QString base = QApplication::style()->name();
    QPointer<QStyle> &proxy = proxies[base];
    if (!proxy) {
        proxy = new Proxy(base);
        proxy->setParent(qApp);
    }
    return proxy;
}
