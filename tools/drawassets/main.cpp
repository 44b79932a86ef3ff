// Draws every picture the program ships into the assets folder given on the
// command line: the 78 card faces, the coins and the program icon.

#include "cardpainter.h"
#include "coinpainter.h"
#include "drawingscale.h"
#include "iconpainter.h"
#include "imagefiles.h"

#include "tarot/cardnames.h"
#include "widgets/largepictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <QtDebug>

#include <cstdio>

using namespace drawassets;

namespace {

// Each picture is drawn once at its own size and once twice as large for
// screens with a device pixel ratio of 2, named as the program looks for it
// (cards/r0@2x.jpg beside cards/r0.jpg).
static_assert(kLargeScale == largepictures::kScale);
QString fileAtScale(const QString &file, int scale)
{
    return scale == 1 ? file : largepictures::fileName(file);
}

constexpr int kScales[] = {1, kLargeScale};

bool writeCards(const QDir &assets)
{
    bool ok = true;
    for (int i = 0; i < tarot::kCardCount; ++i) {
        const QString name = QString::fromUtf8(tarot::kCardNames[i]);
        for (const int scale : kScales) {
            const CardPicture card = paintCard(name, scale);
            if (card.image.isNull()) {
                qCritical().noquote() << "no picture for card" << i << name;
                ok = false;
                continue;
            }
            if (!card.textFits) {
                qCritical().noquote() << "text does not fit on card" << i << name;
                ok = false;
            }
            const QString file = fileAtScale(QStringLiteral("cards/r%1.jpg").arg(i), scale);
            ok = saveBaselineJpeg(card.image, assets.filePath(file)) && ok;
        }
    }
    return ok;
}

bool writeCoins(const QDir &assets)
{
    bool ok = true;
    for (const int scale : kScales) {
        // The coin shown before the first toss is built into the program.
        ok = saveRawPixels(paintCoin(CoinFace::Unthrown, scale),
                           assets.filePath(fileAtScale(QStringLiteral("coin.argb"), scale))) &&
             ok;
        ok = saveBaselineJpeg(
                 paintCoin(CoinFace::Heads, scale),
                 assets.filePath(fileAtScale(QStringLiteral("pics/heads.jpg"), scale))) &&
             ok;
        ok = saveBaselineJpeg(
                 paintCoin(CoinFace::Tails, scale),
                 assets.filePath(fileAtScale(QStringLiteral("pics/tails.jpg"), scale))) &&
             ok;
    }
    return ok;
}

bool writeIcons(const QDir &assets)
{
    bool ok = writeIconSvg(assets.filePath(QStringLiteral("icon/vorlin.svg")));
    if (!ok)
        qCritical() << "cannot write the SVG icon";
    for (const int size : {16, 32, 48, 64, 128, 256})
        ok = savePng(renderIcon(size),
                     assets.filePath(QStringLiteral("icon/vorlin-%1.png").arg(size))) &&
             ok;
    // The window icon, built into the program.
    ok =
        saveRawPixels(renderIcon(64), assets.filePath(QStringLiteral("icon/vorlin-64.argb"))) && ok;
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: vorlin-drawassets ASSETS_FOLDER\n");
        return 2;
    }
    const QDir assets(arguments.at(1));
    bool ok = writeCards(assets);
    ok = writeCoins(assets) && ok;
    ok = writeIcons(assets) && ok;
    return ok ? 0 : 1;
}
