// Runs the sound tests for one situation: "null-sink" (a sound server with a null sink
// is running) or "no-server" (there is none). The rest of the arguments go to Qt Test.

#include <QCoreApplication>
#include <QTest>

#include <cstring>
#include <vector>

#include "no_server_test.h"
#include "null_sink_test.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    std::vector<char*> rest{argv[0]};
    for (int i = 2; i < argc; ++i)
        rest.push_back(argv[i]);
    const int count = static_cast<int>(rest.size());
    if (std::strcmp(argv[1], "null-sink") == 0) {
        ridavez::testing::NullSinkTest test;
        return QTest::qExec(&test, count, rest.data());
    }
    if (std::strcmp(argv[1], "no-server") == 0) {
        ridavez::testing::NoServerTest test;
        return QTest::qExec(&test, count, rest.data());
    }
    return 2;
}
