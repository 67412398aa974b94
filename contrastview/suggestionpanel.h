#pragma once

#include "rgb.h"

#include "contrast.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QPushButton;

// The nearest text colour and background that reach AA, AAA and 3:1 for non-text, as a table:
// the two (columns) for each level (rows). They are worked out once the colours have stayed a
// moment, and shown before they act; meanwhile each shows that it is being worked out, and a
// click on it does nothing. Each acts on its own key, a digit, the same in every language.
class SuggestionPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SuggestionPanel(QWidget *parent);

    // The pair the suggestions are for changed: they show as being worked out, and are worked
    // out at the next turn of the event loop, or while a bar is dragged, once it stops.
    void followPair(const colour::Rgb &text, const colour::Rgb &background, bool webSafeOnly);
    // Works them out for the pair now.
    void suggest();
    // Each button as wide as its widest caption, so that the view keeps one size.
    void keepOneSize();
    // The buttons in the order Tab reaches them: row by row, text before background.
    QList<QWidget *> inTabOrder() const;

signals:
    void textChosen(const colour::Rgb &colour);
    void backgroundChosen(const colour::Rgb &colour);

private:
    struct Suggestion
    {
        bool forText = true;
        colour::ContrastLevel level = colour::ContrastLevel::aaNormal;
        std::optional<colour::Rgb> colour;
        QPushButton *button = nullptr;
    };
    int suggestionNumber(const Suggestion &suggestion) const
    {
        return int(&suggestion - suggestions.data()) + 1;
    }
    void markPending();
    void showSuggestion(Suggestion &suggestion);
    void nameSuggestion(Suggestion &suggestion, const QString &words);
    void takeSuggestion(const Suggestion &suggestion);

    colour::Rgb text{0, 0, 0};
    colour::Rgb ground{255, 255, 255};
    bool webSafe = false;
    std::array<Suggestion, 6> suggestions{};
    QLabel *lblNearest;
    std::array<QLabel *, 3> lblLevels{};
    std::array<QLabel *, 2> lblKinds{};
    QTimer clock;
    QElapsedTimer sinceSuggested;
    bool stale = true;
};
