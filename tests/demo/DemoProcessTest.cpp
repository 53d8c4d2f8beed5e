/*
 * Runs the real demonstration program with QProcess, offscreen and with its own runtime folder,
 * and splits its standard output into lines. The tests check that it plugs the logger in and
 * prints the block reads in order, streams lines while it runs, refuses a second copy in the same
 * session, and answers command-line options without opening the window.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "sim/LoggerPresets.h"

namespace lc {
namespace {

// The real demonstration program, run as a technician's desktop (or a pipe) runs it.
class DemoProcess {
  public:
    // lockFolder stands for the desktop session: copies sharing it are one technician's.
    DemoProcess(const QStringList& arguments, const QString& lockFolder) {
        // Starts from the caller's environment so the program still finds its libraries; only the
        // entries below are changed.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // offscreen lets the window open with no display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Copies given the same folder share a session, so the single-copy lock is shared or kept
        // apart by the folder each test passes.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), lockFolder);
        // Messages go to standard error, where errors() looks for the refusal text.
        environment.insert(QStringLiteral("LOGGER_CONFIG_MESSAGES"), QStringLiteral("stderr"));
        // A Chinese desktop: the refusals before the window speak the system language.
        environment.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
        // LC_ALL, LC_MESSAGES and LANGUAGE would override LANG in choosing the language, so they
        // are removed for the Chinese setting to hold.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            environment.remove(QString::fromLatin1(variable));
        }
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(LOGGER_DEMO_PROGRAM), arguments);
        EXPECT_TRUE(process_.waitForStarted()) << LOGGER_DEMO_PROGRAM;
    }
    // Killing a copy still running keeps it from holding the session lock or its pipes beyond the
    // test.
    ~DemoProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Every line printed so far, waiting up to timeoutMs until one is `line`.
    QStringList linesUntil(const QString& line, int timeoutMs) {
        const QDeadlineTimer deadline(timeoutMs);
        // Reads until the wanted line has arrived or the deadline passes; waitForReadyRead returns
        // false on timeout or on the program's end, which ends the loop.
        while (!lines_.contains(line) && !deadline.hasExpired()) {
            if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
                break;
            }
            takeOutput();
        }
        return lines_;
    }
    // Whether the program ended by itself within timeoutMs; then every line it printed is taken.
    bool endsWithin(int timeoutMs) {
        // The output is taken even when the wait times out, so lines() holds whatever was printed.
        const bool ended = process_.waitForFinished(timeoutMs);
        takeOutput();
        return ended;
    }
    bool running() const { return process_.state() == QProcess::Running; }
    int exitCode() const { return process_.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }
    const QStringList& lines() const { return lines_; }
    QString errors() { return QString::fromUtf8(process_.readAllStandardError()); }

  private:
    // A partial last line stays in pending_ until its newline comes: "plu" and then "g\n" give the
    // single line "plug".
    void takeOutput() {
        pending_ += process_.readAllStandardOutput();
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            lines_ << QString::fromUtf8(pending_.left(end));
            pending_.remove(0, end + 1);
        }
    }

    QProcess process_;
    QByteArray pending_;
    QStringList lines_;
};

// The block reads the demonstration logger sees: one 0x91 request per slice, at the bytes gathered.
QStringList DemoLoggerBlockReads() {
    const sim::LoggerDescription logger = sim::DemoLogger();
    QStringList reads;
    // For example, a 516-byte block in 58-byte slices gives nine reads, at offsets 0, 58, … 464.
    for (std::size_t offset = 0; offset < sim::LoggerBlockBytes; offset += logger.sliceBytes) {
        reads << QStringLiteral("rx cmd=0x91 len=6 off=%1 data=").arg(offset);
    }
    return reads;
}

class DemoProcessTest : public testing::Test {
  protected:
    QTemporaryDir session;
    // Once this line arrives, the whole block has been read.
    const QString lastBlockRead = DemoLoggerBlockReads().last();
};

TEST_F(DemoProcessTest, PlugsTheDemoLoggerInReadsItsBlockAndEndsWhenToldTo) {
    // At the USB link's pace, as by default, and at once; the time in either form, beside Qt's options.
    // Room for a slow start on a loaded machine: the read takes a fraction of the 6 s.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--quit-after"), QStringLiteral("6000")},
          QStringList{QStringLiteral("-reverse"), QStringLiteral("--instant-logger"),
                      QStringLiteral("--quit-after=6000")}}) {
        QTemporaryDir own;
        DemoProcess demo(arguments, own.path());
        const std::string where = arguments.join(u' ').toStdString();
        // 30 s leaves room for a slow start beyond the 6 s quit time.
        ASSERT_TRUE(demo.endsWithin(30000)) << where << ": it was told to end after 6 s";
        EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit) << where;
        EXPECT_EQ(demo.exitCode(), 0) << where << demo.errors().toStdString();

        const QStringList reads = DemoLoggerBlockReads();
        // At least one line beyond plug and the reads must follow, so a run that stopped right
        // after the block read fails here.
        ASSERT_GT(demo.lines().size(), reads.size()) << where;
        EXPECT_EQ(demo.lines().first(), QStringLiteral("plug")) << where;
        // The reads must come right after plug and in slice order.
        EXPECT_EQ(demo.lines().mid(1, reads.size()), reads) << where;
    }
}

TEST_F(DemoProcessTest, EachLineArrivesWhileTheDemoRuns) {
    DemoProcess demo({QStringLiteral("--quit-after"), QStringLiteral("60000")}, session.path());
    const QStringList lines = demo.linesUntil(lastBlockRead, 20000);
    EXPECT_TRUE(lines.contains(lastBlockRead)) << lines.join(u'\n').toStdString();
    // A 60 s quit time keeps the program alive; still running once the last read was seen means
    // its output was not held until exit.
    EXPECT_TRUE(demo.running()) << "the lines came only when the program ended";
}

TEST_F(DemoProcessTest, ASecondCopyInTheSameSessionRefusesToStart) {
    DemoProcess first({QStringLiteral("--quit-after"), QStringLiteral("60000")}, session.path());
    // Waiting for plug makes sure the first copy has fully started and holds the session before
    // the second starts.
    ASSERT_TRUE(first.linesUntil(QStringLiteral("plug"), 20000).contains(QStringLiteral("plug")));

    DemoProcess second({QStringLiteral("--quit-after"), QStringLiteral("60000")}, session.path());
    ASSERT_TRUE(second.endsWithin(20000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.errors().contains(QStringLiteral("配置工具已经运行!")));
    // An empty output shows the refused copy never reached the point of plugging a logger in.
    EXPECT_TRUE(second.lines().isEmpty()) << "no logger was plugged in";
    EXPECT_TRUE(first.running());
}

struct CommandLineCase {
    const char* name;
    // Makes gtest print the case name instead of the struct's bytes when it shows the parameter.
    friend void PrintTo(const CommandLineCase& tested, std::ostream* out) { *out << tested.name; }
    QStringList arguments;
    int exitCode;
};

class DemoCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(DemoCommandLineTest, AnswersWithoutOpeningTheWindow) {
    QTemporaryDir session;
    DemoProcess demo(GetParam().arguments, session.path());
    ASSERT_TRUE(demo.endsWithin(10000));
    EXPECT_EQ(demo.exitCode(), GetParam().exitCode);
    EXPECT_FALSE(demo.lines().contains(QStringLiteral("plug")));
    // With exit code 0 the usage goes to standard output; on a refused option it goes to standard
    // error, and either way it must name --quit-after.
    const QString usageShown = GetParam().exitCode == 0 ? demo.lines().join(u'\n') : demo.errors();
    EXPECT_TRUE(usageShown.contains(QStringLiteral("--quit-after <ms>"))) << usageShown.toStdString();
}

// The name generator uses each case's name as the test name's suffix, so a failure reads as, for
// example, Options/DemoCommandLineTest.AnswersWithoutOpeningTheWindow/QuitAfterZero.
INSTANTIATE_TEST_SUITE_P(
    Options, DemoCommandLineTest,
    testing::Values(CommandLineCase{"Help", {QStringLiteral("--help")}, 0},
                    CommandLineCase{"QuitAfterWithoutTime", {QStringLiteral("--quit-after")}, 2},
                    CommandLineCase{
                        "QuitAfterNotANumber", {QStringLiteral("--quit-after"), QStringLiteral("soon")}, 2},
                    CommandLineCase{"QuitAfterZero", {QStringLiteral("--quit-after=0")}, 2},
                    CommandLineCase{"UnknownOption", {QStringLiteral("--instant")}, 2},
                    CommandLineCase{"StrayArgument", {QStringLiteral("6000")}, 2}),
    [](const testing::TestParamInfo<CommandLineCase>& option) { return std::string(option.param.name); });

}  // namespace
}  // namespace lc
