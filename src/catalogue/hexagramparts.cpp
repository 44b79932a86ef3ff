#include "hexagramparts.h"

#include "hexagramcatalogue.h"

#include <QtGlobal>

std::optional<int> hexagramNumber(const QString &key)
{
    for (int number = 1; number <= kHexagramCount; ++number) {
        if (key == QLatin1String(hexagramByNumber(number).key))
            return number;
    }
    return std::nullopt;
}

QString nuclearKey(const QString &key)
{
    Q_ASSERT(key.size() == 6);
    return key.mid(1, 3) + key.mid(2, 3);
}

std::optional<HexagramParts> findHexagramParts(const QString &key)
{
    const std::optional<int> number = hexagramNumber(key);
    if (!number)
        return std::nullopt;
    return hexagramParts(*number);
}

HexagramParts hexagramParts(int number)
{
    const QString key = QLatin1String(hexagramByNumber(number).key);
    // Every key of the catalogue is six lines, so each half is a trigram and
    // the middle lines are a hexagram of the catalogue.
    const std::optional<Trigram> lower = findTrigram(QStringView(key).left(3));
    const std::optional<Trigram> upper = findTrigram(QStringView(key).mid(3));
    const std::optional<int> nuclear = hexagramNumber(nuclearKey(key));
    Q_ASSERT(lower && upper && nuclear);
    return {
        number, *lower, *upper, chineseName(number), *nuclear, hexagramByNumber(*nuclear).title};
}
