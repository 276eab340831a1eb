package com.torvixer;

import static com.torvixer.TorvixerRenderer.*;
import static java.nio.charset.StandardCharsets.UTF_8;

import com.sun.net.httpserver.HttpServer;
import java.io.File;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** The smallest Java shell: it runs libtorvixer.so and checks what crosses the bridge. */
public final class TorvixerActivity {
    private static final int WIDTH = 480, HEIGHT = 320;
    /** The centre of the start page's "not you?" link, in pixels from the top left. */
    private static final float NOT_YOU_X = 312, NOT_YOU_Y = 301;
    private static final List<String> calls = new CopyOnWriteArrayList<>();
    private static final List<String> requests = new CopyOnWriteArrayList<>();

    static native boolean nativeSetUp(String packageFolder, String writableFolder, String locale);
    static native void nativeSetAddresses(String web, String content, String ad, String twitter,
                                          String facebook, String facebookPage, String rating);
    static native void nativeSetAccessToken(String token);
    static native void nativeSetFBUID(String userId);
    static native void nativeSetPic(String picture);
    static native void nativeSetName(String name);

    static void trackEvent(String path, String title) { calls.add("trackEvent " + path + " " + title); }
    static void logout() { calls.add("logout"); }
    static void login() { calls.add("login"); }

    static void navigateToURL(String url) {
        calls.add("navigateToURL " + url);
        throw new IllegalStateException("There is no browser, and the game has to carry on");
    }

    public static void main(String[] arguments) throws Exception {
        // The app package's folder, and the paths of the game's library and of the test device's.
        System.load(arguments[1]);
        System.load(arguments[2]);
        check(TestDevice.decimalPoint() == ',', "the process has a decimal comma");
        check(TestDevice.openSurface(WIDTH, HEIGHT), "there is a graphics context");

        Path data = Files.createTempDirectory("torvixer-java");
        HttpServer service = startWebService();
        try {
            String address = "http://127.0.0.1:" + service.getAddress().getPort() + "/";
            Files.createDirectory(data.resolve("_user.json"));
            check(!nativeSetUp(arguments[0], data.toString(), "de_DE"), "a record that cannot be read is refused");
            Files.delete(data.resolve("_user.json"));
            check(nativeSetUp(arguments[0], data.toString(), "de_DE"), "the folder is writable");
            nativeSetAddresses(address, "", "", null, null, null, null);
            startsAndTakesInput(data);
            makesTheFourCalls();
            takesALoginFromAnotherThread();
            logsOutByATapOnTheStartPage();
            drawsTheSameAfterALostContext();
        } finally {
            nativeQuit();
            TestDevice.closeSurface();
            service.stop(0);
            try (var paths = Files.walk(data)) {
                paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
    }

    private static void startsAndTakesInput(Path data) throws IOException {
        nativeInit(WIDTH, HEIGHT);
        check(Files.readString(data.resolve("_bundleversion.nfo")).equals("3"), "the game has started");
        for (int phase : new int[] {TOUCH_BEGAN, TOUCH_MOVED, TOUCH_CANCELLED, 99}) {
            check(nativeFrame() == 1.0 / 60, "the game asks for 60 frames a second");
            nativeTouch(phase, 0, 1.5f, 1.5f);
        }
        nativeTilt(0.25f);
        nativeType("");
        nativeDeleteBackward();
        check(!nativeWantsKeyboard() && !nativeKeepsAwake(), "the first screen needs nothing of the device");
    }

    private static void makesTheFourCalls() {
        calls.clear();
        TestDevice.callFromANativeThread();
        TestDevice.makeTheFourCalls();
        List<String> expected = List.of("trackEvent /race Zoë \uD83C\uDFC1 \uFFFD",
                                        "navigateToURL https://example.org/", "login", "logout");
        check(calls.equals(expected), "the calls are " + expected + ", not " + calls);
    }

    private static void takesALoginFromAnotherThread() throws InterruptedException {
        Thread login = new Thread(() -> {
            nativeSetAccessToken("tök\uD83C\uDFC1");
            nativeSetAccessToken(null);
            nativeSetPic("zoe.png");
            nativeSetName("Zoë");
            nativeSetFBUID("4711");
        });
        login.start();
        while (login.isAlive()) {
            nativeFrame();
            login.join(15);
        }
        String lookUp = "/users/get_user_with_facebook/4711.json?accessToken=t%C3%B6k%F0%9F%8F%81&userId=4711";
        check(requests.contains(lookUp), "the player was looked up, among " + requests);
    }

    /** Sits through the splash, which takes about 300 frames and ignores taps. */
    private static void logsOutByATapOnTheStartPage() throws InterruptedException {
        calls.clear();
        for (int frame = 0; frame < 600 && calls.isEmpty(); ++frame) {
            Thread.sleep(Math.round(nativeFrame() * 1000));
            nativeTouch(TOUCH_BEGAN, 0, NOT_YOU_X, NOT_YOU_Y);
            nativeTouch(TOUCH_ENDED, 0, NOT_YOU_X, NOT_YOU_Y);
        }
        check(calls.equals(List.of("logout")), "the game asks for a logout, not " + calls);
    }

    private static void drawsTheSameAfterALostContext() {
        nativePause();
        nativeFrame();
        long before = TestDevice.pictureChecksum(WIDTH, HEIGHT);
        check(before != 0, "the frame shows a picture");

        TestDevice.loseContext();
        nativeInit(WIDTH, HEIGHT);
        nativeFrame();
        check(TestDevice.pictureChecksum(WIDTH, HEIGHT) == before, "the picture is back");
        nativeResume();
        nativeFrame();
    }

    private static HttpServer startWebService() throws IOException {
        HttpServer service = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        service.createContext("/", exchange -> {
            requests.add(exchange.getRequestURI().toString());
            byte[] reply = "{\"result\":false}".getBytes(UTF_8);
            exchange.sendResponseHeaders(200, reply.length);
            exchange.getResponseBody().write(reply);
            exchange.close();
        });
        service.start();
        return service;
    }

    private static void check(boolean holds, String expectation) {
        if (!holds) throw new AssertionError("Expected that " + expectation);
    }
}
