/*
 * Picks the family each designed Windows face is asked for and builds fonts in it. families()
 * reads the installed families once, on the first call of any font builder, and chooseFamily
 * resolves each designed name to itself, to an installed near equivalent or, failing both, to the
 * designed name unchanged. installFontFallbacks registers Qt substitutions for that last case.
 * Because the lookup is cached, families installed after the first call are not seen.
 */
#include "fonts.h"

#include <QFontDatabase>

namespace fonts {

namespace {

// The order is a preference: chooseFamily takes the first one installed, so DejaVu Sans wins over
// Liberation Sans.
const QStringList &nearEquivalents()
{
    static const QStringList families{QStringLiteral("DejaVu Sans"),
                                      QStringLiteral("Liberation Sans")};
    return families;
}

// The font database lists a family that more than one foundry makes as
// "Family [Foundry]".
QString withoutFoundry(const QString &family)
{
    // For "DejaVu Sans [Foundry]" the bracket is at 11, giving "DejaVu Sans"; a name without " ["
    // comes back whole.
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

// The three designed families, each looked up once per run.
struct Families
{
    QString verdana;
    QString arialBlack;
    QString msSansSerif;
};

const Families &families()
{
    // A static local initialised once, so the font database is queried a single time however many
    // fonts are built.
    static const Families chosen = [] {
        const QStringList installed = QFontDatabase::families();
        return Families{chooseFamily(QStringLiteral("Verdana"), installed),
                        chooseFamily(QStringLiteral("Arial Black"), installed),
                        chooseFamily(QStringLiteral("MS Sans Serif"), installed)};
    }();
    return chosen;
}

} // namespace

void installFontFallbacks()
{
    // Near equivalents first, then the generic "Sans Serif".
    const QStringList sans = nearEquivalents() + QStringList{QStringLiteral("Sans Serif")};
    QFont::insertSubstitutions(QStringLiteral("Verdana"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial Black"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}

QString chooseFamily(const QString &designed, const QStringList &installed)
{
    // Returns the installed name in the database's own spelling, foundry removed, on a
    // case-insensitive match, else an empty string.
    const auto find = [&installed](const QString &family) -> QString {
        for (const QString &listed : installed) {
            const QString name = withoutFoundry(listed);
            if (name.compare(family, Qt::CaseInsensitive) == 0)
                return name;
        }
        return {};
    };
    // An installed designed face is returned as passed, not in the database's spelling.
    if (!find(designed).isEmpty())
        return designed;
    for (const QString &equivalent : nearEquivalents()) {
        const QString found = find(equivalent);
        if (!found.isEmpty())
            return found;
    }
    // Nothing matched: the designed name, which Qt resolves through the substitutions
    // installFontFallbacks registers.
    return designed;
}

QFont verdana(qreal pointSize, bool bold, bool underline)
{
    QFont font(families().verdana);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont arialBlack(qreal pointSize)
{
    QFont font(families().arialBlack);
    font.setPointSizeF(pointSize);
    // Asks for the black weight explicitly, so a substitute family is drawn at its heaviest rather
    // than at normal weight.
    font.setWeight(QFont::Black);
    return font;
}

QFont msSansSerif(qreal pointSize, bool bold)
{
    QFont font(families().msSansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace fonts
