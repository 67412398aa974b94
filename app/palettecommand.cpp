/*
 * The palette commands that change or list the kept colours. keepColour and keepLines add colours
 * through a single PaletteFile change, and printPalette reads the file once and writes it in the
 * listing's kind. Every failure of the file goes through paletteProblem, which prints the
 * outcome's own problem text and returns commandline::paletteProblemStatus.
 */
#include "palettecommand.h"

#include "ascii.h"
#include "commandline.h"
#include "convertcommand.h"
#include "palettefile.h"

#include <QString>
#include <vector>

namespace {

int paletteProblem(const PaletteFile::Outcome &outcome)
{
    std::fprintf(stderr, "tintory: %s\n", qPrintable(outcome.problem));
    return commandline::paletteProblemStatus;
}

// Keeps the colours at the end of the palette in one change.
int keepAll(const std::vector<colour::Rgb> &colours)
{
    // Each colour goes in with an empty name, in the order given.
    const PaletteFile::Outcome outcome = PaletteFile().change([&](colour::Palette &palette) {
        for (const colour::Rgb &colour : colours)
            palette.entries.push_back({colour, {}});
    });
    return outcome.ok ? 0 : paletteProblem(outcome);
}

} // namespace

int keepColour(const colour::Rgb &colour, bool webSafe)
{
    return keepAll({convertedColour(colour, webSafe)});
}

int keepLines(std::FILE *in, bool webSafe)
{
    std::vector<colour::Rgb> colours;
    // An empty optional adds nothing here; what the reading returns is held in status for the end.
    const int status = readColourLines(in, [&](std::optional<colour::Rgb> colour) {
        if (colour)
            colours.push_back(convertedColour(*colour, webSafe));
    });
    // With nothing to keep, the file is left untouched and the reading's status stands.
    if (colours.empty())
        return status;
    const int kept = keepAll(colours);
    // A failed change outranks the reading: when a bad line gave 2 and keeping then fails, the
    // palette's problem status is returned.
    return kept != 0 ? kept : status;
}

std::optional<PaletteListing> paletteListingNamed(std::string_view name)
{
    if (colour::equalIgnoringCase(name, "gpl"))
        return PaletteListing{PaletteListing::Kind::gimpPalette};
    if (colour::equalIgnoringCase(name, "css"))
        return PaletteListing{PaletteListing::Kind::css};
    // gpl and css are tried first, so those two names always mean the whole-palette listings,
    // never a colour form.
    if (const std::optional<colour::TextForm> form = colour::textFormNamed(name))
        return PaletteListing{PaletteListing::Kind::lines, *form};
    return std::nullopt;
}

int printPalette(const PaletteListing &listing)
{
    const PaletteFile::Outcome outcome = PaletteFile().read();
    if (!outcome.ok)
        return paletteProblem(outcome);
    std::string text;
    switch (listing.kind) {
    case PaletteListing::Kind::lines:
        text = colour::paletteLines(outcome.palette.entries, listing.form, true);
        break;
    case PaletteListing::Kind::gimpPalette:
        text = colour::gimpPaletteText(outcome.palette);
        break;
    case PaletteListing::Kind::css:
        text = colour::cssCustomProperties(outcome.palette.entries);
        break;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
