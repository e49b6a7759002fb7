// The Wi-Fi camera in the whole program, against the camera simulator in a
// private network namespace: found at its access point after the USB
// cameras, chosen in the title bar's list, streaming, taking its own stills
// into the photo folder, and given up again for a USB camera.
#include "common/fakevideodevice.h"
#include "common/logrecorder.h"
#include "common/privatenetwork.h"
#include "common/queuedspy.h"
#include "common/testenv.h"
#include "common/wificamerasimulator.h"

#include "camera/inetworkcamerafinder.h"
#include "customui/common/iitoolbutton.h"
#include "customui/common/itimemsgbox.h"
#include "customui/toolbar/icameratoolbar.h"
#include "customui/toolbar/imaintitlewidget.h"
#include "directshow/ivideodeviceregistry.h"
#include "icamera.h"
#include "opencv/ifilterkind.h"
#include "icamerainfo.h"
#include "mainframe.h"
#include "service/iconfigureservice.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>

namespace {
constexpr int kDiscoveryMs = 500;
} // namespace

class TestMainFrameWifi : public QObject
{
    Q_OBJECT

    WifiCameraSimulator m_sim;
    MainFrame* m_window = nullptr;

    static QStringList photos()
    {
        return QDir(IConfigureService::instance()->photoPath()).entryList({"*.jpeg"}, QDir::Files);
    }

    // The board's zoom notice may be showing too.
    static QStringList shownNotices()
    {
        QStringList texts;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<ITimeMsgBox*>(top) && top->isVisible())
                texts << top->findChild<QLabel*>()->text();
        }
        return texts;
    }

    QComboBox* cameraList() const { return m_window->titleWidget()->cameraComboBox(); }

private slots:
    void initTestCase()
    {
        TestEnv::silenceOffscreenPlatformNotices();
        QVERIFY(m_sim.start({"--still-size", "2592x1944"}));
        ICamera::setDiscoveryEnabled(true);
        INetworkCameraFinder::setDiscoveryTimeoutMs(kDiscoveryMs);
        IVideoDeviceRegistry::instance().clear();
        auto usb = std::make_shared<FakeVideoProvider>("Document Camera", "/dev/video7", "2E1A", "5DA0");
        usb->state()->sizes = {{640, 480}, {1920, 1080}};
        IVideoDeviceRegistry::instance().add(usb);

        m_window = new MainFrame(nullptr);
        QueuedSpy frames(ICamera::instance(), &ICamera::sgCameraFrame);
        m_window->createFirstSlide();
        QCOMPARE(ICameraInfo::current().type, int(UsbCamera));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 2, 30000);
    }

    void cleanupTestCase()
    {
        delete m_window;
        ICamera::instance()->closeAllSources();
        ICamera::setDiscoveryEnabled(false);
    }

    void theListShowsTheWifiCameraAfterTheUsbOnes()
    {
        LogRecorder log;
        m_window->titleWidget()->refreshCameraList();
        QCOMPARE(cameraList()->count(), 2);
        QCOMPARE(cameraList()->currentIndex(), 0);
        QCOMPARE(cameraList()->itemText(1), QString("WIFI:Local(192.168.43.1)"));
        const ICameraInfo wifi = cameraList()->itemData(1).value<ICameraInfo>();
        QCOMPARE(wifi.index, 100);
        QCOMPARE(wifi.type, int(NetworkCamera));
        QCOMPARE(wifi.devicePath, QString("rtsp://admin:rorod@192.168.43.1/stream/main"));
        QCOMPARE(wifi.host, QString("192.168.43.1"));
        QCOMPARE(wifi.port, 5324);
    }

    void choosingTheWifiCameraSwitchesToIt()
    {
        QueuedSpy frames(ICamera::instance(), &ICamera::sgCameraFrame);
        QueuedSpy errors(ICamera::instance(), &ICamera::sgError);
        QueuedSpy resolutions(ICamera::instance(), &ICamera::sgChangeResolutionFromOtherApp);
        m_window->titleWidget()->refreshCameraList();
        m_window->titleWidget()->changeCameraIndex(1);
        QCOMPARE(ICameraInfo::current().index, 100);
        QVERIFY(ICamera::instance()->networkSource());
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 15000);
        QCOMPARE(errors.first().first().toInt(), 0);
        QVERIFY(m_window->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 10, 15000);
        QCOMPARE(frames.last().first().value<QImage>().size(), QSize(320, 240));
        // The program asked for 1920x1080; the camera told it runs at 320x240.
        QTRY_VERIFY(!resolutions.isEmpty());
        QCOMPARE(resolutions.first().first().toSize(), QSize(320, 240));
        QCOMPARE(ICamera::instance()->supportedResolutions().size(), 11);
        QTRY_VERIFY(!ICamera::instance()->cameraParameter().isEmpty());
        QCOMPARE(ICamera::instance()->cameraParameter().brightness.first().toInt(), 0x70);
    }

    void snapTakesTheCamerasOwnFullResolutionPicture()
    {
        // Above 1920 wide the camera takes the picture itself.
        IConfigureService::instance()->setCameraResolution(QSize(2592, 1944));
        QVERIFY(ICamera::instance()->takesStills());
        const int before = photos().size();
        m_window->slCameratoolbarClick(true, int(ICameraToolBar::Snap));
        // Pressed again (Ctrl+Alt+5) while the camera is busy with the first.
        m_window->slCameratoolbarClick(true, int(ICameraToolBar::Snap));
        QVERIFY2(shownNotices().contains("Saving, please wait!"), qPrintable(shownNotices().join(" | ")));
        QVERIFY(m_sim.waitFor("command 10 "));
        QTRY_COMPARE_WITH_TIMEOUT(photos().size(), before + 1, 20000);
        QTest::qWait(300);
        QCOMPARE(m_sim.count("command 10 "), 1);
        QCOMPARE(photos().size(), before + 1);
        QImageReader reader(IConfigureService::instance()->photoPath() + "/" + photos().last());
        QCOMPARE(reader.size(), QSize(2592, 1944));
        QTRY_VERIFY(m_window->cameraToolBar()->button(ICameraToolBar::Snap)->isEnabled());
    }

    void choosingAUsbCameraAgainLetsTheWifiCameraGo()
    {
        QueuedSpy frames(ICamera::instance(), &ICamera::sgCameraFrame);
        const int gone = m_sim.count("client gone");
        m_window->titleWidget()->refreshCameraList();
        m_window->titleWidget()->changeCameraIndex(0);
        QCOMPARE(ICameraInfo::current().type, int(UsbCamera));
        QVERIFY(!ICamera::instance()->networkSource());
        QVERIFY(m_sim.waitFor("client gone", gone + 1));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 2, 15000);
        // The board may show a reduced decode; the picture is the stream's.
        QCOMPARE(ICamera::instance()->picture(FilterNone).size(), QSize(1920, 1080));
    }

    void noCameraAtTheAccessPointIsNoCamera()
    {
        LogRecorder log;
        m_sim.stop();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(ICamera::instance()->validWifiCameraInfo().isEmpty());
        // The access point does not keep anyone waiting; the search ends on time.
        QVERIFY(clock.elapsed() < 2 * kDiscoveryMs + 1000);
        QCOMPARE(log.count("local wifi tcp connect server error: "), 1);
        ICamera::setDiscoveryEnabled(false);
        QVERIFY(ICamera::instance()->validWifiCameraInfo().isEmpty());
        QCOMPARE(log.count("local wifi tcp connect server error: "), 1);
        QCOMPARE(log.count("network camera discovery is off."), 1);
    }
};

VESKAROO_NETWORK_TEST_MAIN(TestMainFrameWifi)
#include "tst_mainframewifi.moc"
