// The benchmark's frame. Each file of figures/ registers its figures:
//
//     const bench::Figures figures{
//         {"barcode_lookup", 1, "ms", [] { return bench::medianMs(200, [](int run) { … }); }},
//     };
//
// A figure runs on a copy of the large shop, logged in as its administrator, with the clock on the shop's last day.
// It may write to the copy, which later figures of the same run then see.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

namespace bench {

// The limit of a figure that is only there to compare the program's own with, such as the bare SQL's time.
inline constexpr double reference = -1;

struct Figure {
    const char* name;
    double limit; // the most that is ok, or `reference`
    const char* unit;
    std::function<double()> measure;
    // Measured in a new bench process that opens the same copy of the shop, as the program is used when it has just
    // started: memory that the figures before freed is not there to be used again unseen.
    bool alone = false;
};

struct Figures {
    Figures(std::initializer_list<Figure> figures);
};

QList<Figure>& allFigures();

inline const QDate lastDay{2025, 6, 30}; // of the large shop's two years

// A shop that `make` writes into the file it is given. Making one takes minutes, so it is kept in the cache for as long
// as the schema and the generator stay the same, and its file is given.
QString cachedShop(const QString& kind, const std::function<void(const QString& file)>& make);
QString cachedLargeShop(const QString& password);

// Copies a shop and puts the copy on the disk, as a shop's file that has stood is: otherwise the first commit of a
// figure would wait for the kernel to write out the whole copy.
void copyShop(const QString& from, const QString& to);

double elapsedMs(const std::function<void()>& work);

// What a figure takes of some work: elapsedMs or tillWaitMs (till_wait.h), or either over the link (paced_link.h).
using Measure = std::function<double(const std::function<void()>& work)>;
// The work is given the number of its run, from 0.
double percentileMs(int percent, int runs, const std::function<void(int)>& work);
double medianMs(int runs, const std::function<void(int)>& work);

// How many times longer the work takes than the queries it makes, when those are run by themselves; a median.
double ratioToBareSql(int runs, const std::function<void()>& work);

// The process's resident memory now.
double residentMegabytes();

// Ends the figure as failed, so that a wrong or empty result is not taken for a quick one.
void require(bool condition, const char* what);

} // namespace bench
