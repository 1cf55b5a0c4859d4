package standin;

/** Plays the Android side's helper class: it answers each call with a reply that repeats the arguments. */
public final class HelperStandIn {
    static native void postReply(String object, String method, String text);

    public static void onAdEvent(int code) {
        postReply("Bridge", "OnAd", "" + code);
    }

    public static void onAdEvent(int code, int x, int y, int w, int h) {
        postReply("Bridge", "OnAd", code + " " + x + " " + y + " " + w + " " + h);
    }

    public static void onPlayEvent(int code, String board, int data) {
        postReply("Bridge", "OnPlay", code + " " + board + " " + board.codePointCount(0, board.length()) + " " + data);
    }

    public static void replyWithNull() {
        postReply("Bridge", "OnNull", null);
    }

    public static void replyFromThreads(int threads, int repliesEach) {
        for (int t = 0; t < threads; t++) {
            final String name = "thread" + t;
            new Thread(() -> {
                for (int i = 0; i < repliesEach; i++) postReply("Bridge", name, "" + i);
            }).start();
        }
    }

    public static void ignore(String text) {}

    public static void fail() {
        throw new IllegalStateException("the store is closed");
    }

    public static boolean yes() {
        return true;
    }

    public static boolean no() {
        return false;
    }

    public static boolean failToAnswer() {
        throw new IllegalStateException("no idea");
    }
}
