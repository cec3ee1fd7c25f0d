// mkdb <out.mdb> <password> <file.sql>...
// Writes an encrypted database from SQL files, run in the order given. The output is replaced
// only when every statement succeeded; any error ends the tool with its file and line.
#include "dbaccess/cipher/DatabaseBuilder.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: mkdb <out.mdb> <password> <file.sql>...\n";
        return 2;
    }
    std::vector<SqlSource> sources;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "mkdb: cannot read " << argv[i] << "\n";
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        sources.push_back({argv[i], text.str()});
    }
    const std::string error = BuildDatabase(argv[1], argv[2], sources);
    if (!error.empty()) {
        std::cerr << "mkdb: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
