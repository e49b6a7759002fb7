// The network camera search: the access point's camera first, discovered
// cameras after it with their indices, names and addresses, each announced
// once, and a search that never holds anyone up when it is switched off.
#include "common/logrecorder.h"
#include "common/privatenetwork.h"
#include "common/testenv.h"

#include "camera/inetworkcamerafinder.h"
#include "customui/onvif/ionvifdevice.h"
#include "icamera.h"

#include <QSignalSpy>
#include <QTcpServer>

namespace {

OnvifDevice device(const QString& host, const QString& name, const QString& address)
{
    OnvifDevice d;
    d.host = QHostAddress(host);
    d.name = name;
    d.address = address;
    return d;
}

QStringList names(const QList<ICameraInfo>& cameras)
{
    QStringList result;
    for (const ICameraInfo& c : cameras)
        result << QStringLiteral("%1 %2").arg(c.index).arg(c.name);
    return result;
}

} // namespace

class TestNetworkCameraFinder : public QObject
{
    Q_OBJECT

    QTcpServer m_accessPoint;
    IOnvifDevice m_onvif;

    bool openAccessPoint()
    {
        return m_accessPoint.isListening()
            || m_accessPoint.listen(QHostAddress(TestEnv::accessPointAddress()), INetworkCameraFinder::kControlPort);
    }

private slots:
    void initTestCase()
    {
        ICamera::setDiscoveryEnabled(true);
        INetworkCameraFinder::setDiscoveryTimeoutMs(300);
    }

    void init() { ICamera::setDiscoveryEnabled(true); }

    void theAccessPointCameraComesFirstWhoeverAnswersFirst()
    {
        QVERIFY(openAccessPoint());
        INetworkCameraFinder finder(&m_onvif);
        QSignalSpy found(&finder, &INetworkCameraFinder::sgCameraFound);
        QSignalSpy finished(&finder, &INetworkCameraFinder::sgFinished);
        LogRecorder log;
        finder.start();
        // A camera on the network answers before the access point's does.
        emit m_onvif.sgDeviceFound(device("127.0.0.5", "Doc Cam", "urn:uuid:1"));
        QVERIFY(found.isEmpty());
        finder.wait();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(names(finder.found()),
                 (QStringList{"100 WIFI:Local(192.168.43.1)", "101 WIFI:Doc Cam(127.0.0.5)"}));
        QCOMPARE(found.count(), 2);
        QCOMPARE(found.at(0).first().value<ICameraInfo>().index, 100);

        const ICameraInfo local = finder.found().at(0);
        QCOMPARE(local.devicePath, QString("rtsp://admin:rorod@192.168.43.1/stream/main"));
        const ICameraInfo discovered = finder.found().at(1);
        QCOMPARE(discovered.type, int(NetworkCamera));
        QCOMPARE(discovered.devicePath, QString("rtsp://127.0.0.5/stream/main"));
        QCOMPARE(discovered.host, QString("127.0.0.5"));
        QCOMPARE(discovered.port, 5324);
        QCOMPARE(log.count("开始搜索ONVIF设备..."), 1);
        QCOMPARE(log.count("======= 发现ONVIF设备 ======="), 1);
        QCOMPARE(log.count("停止搜索ONVIF设备..."), 1);
    }

    void withoutTheAccessPointDiscoveredCamerasStartAt100()
    {
        m_accessPoint.close();
        INetworkCameraFinder finder(&m_onvif);
        LogRecorder log;
        finder.start();
        emit m_onvif.sgDeviceFound(device("127.0.0.5", "Doc Cam", "urn:uuid:1"));
        emit m_onvif.sgDeviceFound(device("127.0.0.6", "Lab", "urn:uuid:2"));
        // The same camera under a second endpoint reference.
        emit m_onvif.sgDeviceFound(device("127.0.0.6", "Lab", "urn:uuid:3"));
        finder.wait();
        QCOMPARE(names(finder.found()), (QStringList{"100 WIFI:Doc Cam(127.0.0.5)", "101 WIFI:Lab(127.0.0.6)"}));
        QCOMPARE(log.count("local wifi tcp connect server error: "), 1);
    }

    void aLateAnswerStillJoinsAndANewSearchKeepsWhatWasKnown()
    {
        m_accessPoint.close();
        INetworkCameraFinder finder(&m_onvif);
        finder.start();
        emit m_onvif.sgDeviceFound(device("127.0.0.5", "Doc Cam", "urn:uuid:1"));
        finder.wait();
        QSignalSpy found(&finder, &INetworkCameraFinder::sgCameraFound);
        emit m_onvif.sgDeviceFound(device("127.0.0.7", "Late", "urn:uuid:7"));
        QCOMPARE(found.count(), 1);
        QCOMPARE(names(finder.found()), (QStringList{"100 WIFI:Doc Cam(127.0.0.5)", "101 WIFI:Late(127.0.0.7)"}));

        // Opening the list again searches again; until the cameras answer
        // anew, the list keeps them.
        finder.start();
        QVERIFY(finder.isRunning());
        QVERIFY(finder.found().isEmpty());
        QCOMPARE(finder.cameras().size(), 2);
        finder.wait();
    }

    void switchedOffItAsksNoOneAndEndsAtOnce()
    {
        QVERIFY(openAccessPoint());
        ICamera::setDiscoveryEnabled(false);
        INetworkCameraFinder finder(&m_onvif);
        QSignalSpy finished(&finder, &INetworkCameraFinder::sgFinished);
        LogRecorder log;
        finder.start();
        finder.wait(true);
        QCOMPARE(finished.count(), 1);
        QVERIFY(finder.found().isEmpty());
        QCOMPARE(log.count("network camera discovery is off."), 1);
        QCOMPARE(log.count("开始搜索ONVIF设备..."), 0);
        QVERIFY(!m_accessPoint.hasPendingConnections());
    }
};

VESKAROO_NETWORK_TEST_MAIN(TestNetworkCameraFinder)
#include "tst_networkcamerafinder.moc"
