// Writes a generated module of N lines to a file, for the whole-process benchmarks.

#include "ModuleGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <QFile>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vellix-make-module LINES OUT.bas\n");
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(vellix::bench::MakeModule(std::atoi(argv[1]))) < 0) {
        std::fprintf(stderr, "vellix-make-module: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
