// Writes the pitch of one area of a tactics file as the editor shows it, numbers and ball
// drawn, as a PNG: what the web page must show for that area.
// Usage: shownpicture TACTIC AREA OUT.png

#include "pitch/shownpitch.h"
#include "tactics/tactic.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: shownpicture TACTIC AREA OUT.png\n");
        return 2;
    }
    tactics::Tactic tactic;
    if (tactics::readTactic(argv[1], tactic)) {
        std::fprintf(stderr, "shownpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    const auto area = static_cast<tactics::AreaNumber>(std::atoi(argv[2]));
    const tactics::AreaCodes codes = tactic.codes(area);
    MarkerCodes markers {};
    std::copy(codes.begin(), codes.end(), markers.begin());
    return shownPicture(markerOrigins(markers), area).save(QString::fromLocal8Bit(argv[3]), "png")
        ? 0
        : 1;
}
