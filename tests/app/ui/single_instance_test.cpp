// The single-instance lock: kept in the user's own folders, and a lock that cannot be made
// is said without stopping the program.
#include "app/ui/single_instance.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/messages.h"
#include "text/gbk.h"

using langyue::SingleInstance;

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    std::vector<std::string> said_;
    langyue::MessageHandler previous_;
    QTemporaryDir folder_;

private slots:
    void init() {
        said_.clear();
        previous_ = langyue::set_message_handler([this](const langyue::Message& message) {
            said_.push_back(langyue::gbk_to_utf8(message.text));
            return langyue::MessageAnswer::kOk;
        });
        qputenv("XDG_CACHE_HOME", folder_.filePath(QStringLiteral("cache")).toLocal8Bit());
    }
    void cleanup() {
        langyue::set_message_handler(previous_);
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_CACHE_HOME");
    }

    // Without a runtime folder the lock goes to the user's cache folder, not the shared /tmp.
    void without_a_runtime_folder_the_lock_is_in_the_cache() {
        qunsetenv("XDG_RUNTIME_DIR");
        SingleInstance first(QStringLiteral("langyue-test-cache"));
        QVERIFY(first.acquire());
        QVERIFY(QFile::exists(folder_.filePath(QStringLiteral("cache/langyue/langyue-test-cache.lock"))));
        SingleInstance second(QStringLiteral("langyue-test-cache"));
        QVERIFY(!second.acquire());
        QVERIFY(said_.empty());
    }

    // A runtime folder nobody may write in (root included: /proc) proves nothing about other
    // instances: the program runs, and says why it could not check.
    void a_lock_that_cannot_be_made_is_said_and_the_program_runs() {
        qputenv("XDG_RUNTIME_DIR", "/proc/self");
        SingleInstance instance(QStringLiteral("langyue-test-readonly"));
        QVERIFY(instance.acquire());
        QCOMPARE(said_.size(), size_t(1));
        QVERIFY2(said_[0].find("/proc/self/langyue-test-readonly.lock") != std::string::npos,
                 said_[0].c_str());
        QVERIFY(said_[0].find("无法建立运行标记文件") != std::string::npos);
        QVERIFY(said_[0].find("朗月宝宝取名软件已经在运行") == std::string::npos);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
