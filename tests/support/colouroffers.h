#pragma once

// What a user may hold in the clipboard or drop on the window, made at random: colour text in
// each form the window takes, near misses, junk, colour data, and nothing at all. Each offer
// knows the colour it holds by how it was made, never by asking the window's parser.

#include "colourtext.h"
#include "names.h"
#include "readout.h"

#include <QColor>
#include <QMimeData>
#include <QRandomGenerator>
#include <array>
#include <optional>

namespace offers {

struct Offer
{
    QString description;
    std::optional<QString> text;
    std::optional<QColor> colourData;
    std::optional<colour::Rgb> colour; // what taking the offer must set; nothing when none

    QMimeData *mimeData() const
    {
        auto *data = new QMimeData;
        if (text)
            data->setText(*text);
        if (colourData)
            data->setColorData(*colourData);
        return data;
    }
    // The text a text box pastes from it.
    QString pastedText() const { return text.value_or(QString()); }
};

// The forms the window gives a colour in, written by hand, so that a fault in the window's
// own forms shows.
inline QString hexOf(const colour::Rgb &c)
{
    return QString::asprintf("#%02X%02X%02X", c.red, c.green, c.blue);
}
inline QString rgbOf(const colour::Rgb &c)
{
    return QString::asprintf("rgb(%d, %d, %d)", c.red, c.green, c.blue);
}

class Maker
{
public:
    explicit Maker(QRandomGenerator &random) : random(random) {}

    Offer any()
    {
        switch (below(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return colourText();
        case 4:
        case 5:
            return nearMiss();
        case 6:
            return junk();
        case 7:
        case 8:
            return colourData();
        default:
            return nothing();
        }
    }

    // A text that holds one colour, in one of the accepted forms, with white space around.
    Offer colourText()
    {
        colour::Rgb c = randomColour();
        QString text;
        switch (below(6)) {
        case 0:
            text = mixedCase(fromStd(colour::cssHex(c)));
            break;
        case 1:
            text = mixedCase(fromStd(colour::cssHex(c)).mid(1));
            break;
        case 2:
            text = mixedCase(QStringLiteral("rgb")) + QLatin1Char('(') + blanks(1) +
                   componentList(c) + blanks(1) + QLatin1Char(')');
            break;
        case 3:
            text = fromStd(colour::decimalCode(static_cast<std::int16_t>(c.red),
                                               static_cast<std::int16_t>(c.green),
                                               static_cast<std::int16_t>(c.blue)));
            if (below(2))
                text = text.trimmed();
            break;
        case 4: {
            // #RGB: each digit stands for itself twice.
            const std::array<int, 3> digits{below(16), below(16), below(16)};
            c = {digits[0] * 17, digits[1] * 17, digits[2] * 17};
            text = mixedCase(QString::asprintf("#%X%X%X", digits[0], digits[1], digits[2]));
            break;
        }
        default: {
            const auto names = colour::namedColours();
            const bool usualSpelling = below(names.size() + 1) == 0;
            const colour::NamedColour named = usualSpelling
                                                  ? colour::NamedColour{"FF00FF", "Fuchsia"}
                                                  : names[below(names.size())];
            c = fromCode(named.code);
            text = mixedCase(QString::fromLatin1(named.name.data(), named.name.size()));
            break;
        }
        }
        text = space() + text + space();
        return {QStringLiteral("text \"%1\"").arg(visible(text)), text, {}, c};
    }

    // Texts that come close to a colour and hold none.
    Offer nearMiss()
    {
        // A digit short or over, no hex digits, numbers and per cents mixed in rgb()'s comma
        // form, two values or four, two codes, a bracket, a comma or a ";" out of place, a
        // name misspelt. (rgb() clamps a value above 255, and a declaration may end in ";":
        // those are colours.)
        static const std::array<const char *, 20> fixed{
            "#12345",     "#1234567",        "#GGGGGG",   "rgb(50%, 0, 0)", "12, 34",
            "1, 2, 3, 4", "#112233 #445566", "rgb(1, 2)", "rgb(1, 2, 3",    "rgb 1, 2, 3",
            "0x123456",   "# 123456",        "-1, 2, 3",  "1,, 2, 3",       "Fuschsia",
            "light grey", "#FF00FF;;",       "(1, 2, 3)", "1 2 3",          "1000, 0, 0"};
        QString text;
        switch (below(5)) {
        case 0:
            text = QString::fromLatin1(pick(fixed));
            break;
        case 1: {
            // One value above 255 in the window's own form, which takes 0 to 255 only.
            std::array<int, 3> values{below(256), below(256), below(256)};
            values[below(3)] = 256 + below(744);
            text = QStringLiteral("%1, %2, %3").arg(values[0]).arg(values[1]).arg(values[2]);
            break;
        }
        case 2: {
            // Five or seven hex digits.
            text = fromStd(colour::cssHex(randomColour()));
            text = below(2) ? text.left(6) : text + QString::number(below(16), 16);
            if (below(2))
                text.remove(0, 1);
            break;
        }
        case 3: {
            // A letter that is no hex digit among six.
            text = fromStd(colour::cssHex(randomColour()));
            text[1 + below(6)] = QLatin1Char(static_cast<char>('g' + below(20)));
            break;
        }
        default:
            // Two colours.
            text = colourText().text.value() + QLatin1Char(' ') + colourText().text.value();
            break;
        }
        text = space() + text + space();
        return {QStringLiteral("near miss \"%1\"").arg(visible(text)), text, {}, std::nullopt};
    }

    // Any characters, among them one that no colour text holds; now and then longer than any
    // colour text may be.
    Offer junk()
    {
        static const std::array<const char16_t *, 22> characters{
            u"a",  u"Z", u"0", u"9", u"f",  u"#", u",", u"(", u")",      u" ",      u"\t",
            u"\n", u"-", u".", u"ß", u"中", u"א", u"ب", u"😀", u"\u202e", u"\u00a0", u"é"};
        static const std::array<const char *, 6> strangers{"!", "@", "%", ";", "~", "*"};
        QString text;
        const int length = below(8) == 0 ? 257 + below(400) : below(40);
        for (int count = 0; count < length; ++count)
            text += QString::fromUtf16(pick(characters));
        qsizetype at = below(text.size() + 1);
        if (at > 0 && text[at - 1].isHighSurrogate())
            --at; // not between the halves of an emoji
        text.insert(at, QString::fromLatin1(pick(strangers)));
        return {QStringLiteral("junk \"%1\"").arg(visible(text.left(40))), text, {}, std::nullopt};
    }

    // Colour data, alone or beside a text it comes before.
    Offer colourData()
    {
        const colour::Rgb c = randomColour();
        Offer offer{QStringLiteral("colour data %1").arg(hexOf(c)), std::nullopt,
                    QColor(c.red, c.green, c.blue), c};
        switch (below(3)) {
        case 0:
            offer.text = colourText().text;
            break;
        case 1:
            offer.text = junk().text;
            break;
        default:
            break;
        }
        if (offer.text)
            offer.description +=
                QStringLiteral(" and text \"%1\"").arg(visible(offer.text->left(40)));
        return offer;
    }

    // No formats at all, an empty text, or white space alone.
    Offer nothing()
    {
        switch (below(3)) {
        case 0:
            return {QStringLiteral("nothing"), std::nullopt, std::nullopt, std::nullopt};
        case 1:
            return {QStringLiteral("an empty text"), QString(), std::nullopt, std::nullopt};
        default: {
            const QString text = space() + QLatin1Char(' ') + space();
            return {QStringLiteral("white space \"%1\"").arg(visible(text)), text, std::nullopt,
                    std::nullopt};
        }
        }
    }

private:
    int below(std::size_t bound)
    {
        return static_cast<int>(random.bounded(static_cast<quint32>(bound)));
    }
    template <typename List> typename List::value_type pick(const List &list)
    {
        return list[below(std::size(list))];
    }

    colour::Rgb randomColour() { return {below(256), below(256), below(256)}; }

    static QString fromStd(const std::string &text) { return QString::fromStdString(text); }

    static colour::Rgb fromCode(std::string_view code)
    {
        const int value = QString::fromLatin1(code.data(), code.size()).toInt(nullptr, 16);
        return {value >> 16, (value >> 8) & 0xFF, value & 0xFF};
    }

    QString mixedCase(QString text)
    {
        for (QChar &c : text)
            c = below(2) ? c.toUpper() : c.toLower();
        return text;
    }

    // Up to `most` spaces, where the forms allow blanks.
    QString blanks(int most) { return QString(below(most + 1), QLatin1Char(' ')); }

    QString componentList(const colour::Rgb &c)
    {
        return QString::number(c.red) + blanks(1) + QLatin1Char(',') + blanks(2) +
               QString::number(c.green) + blanks(1) + QLatin1Char(',') + blanks(2) +
               QString::number(c.blue);
    }

    // White space around a text, which a paste ignores.
    QString space()
    {
        static const std::array<QChar, 4> spaces{u' ', u'\t', u'\n', u'\r'};
        QString text;
        for (int count = below(3); count > 0; --count)
            text += pick(spaces);
        return text;
    }

    // A text as a report shows it: line breaks and tabs as escapes.
    static QString visible(QString text)
    {
        return text.replace(u'\n', QLatin1String("\\n"))
            .replace(u'\r', QLatin1String("\\r"))
            .replace(u'\t', QLatin1String("\\t"));
    }

    QRandomGenerator &random;
};

} // namespace offers
