package vorlisk.plugins;

import java.util.Map;
import java.util.stream.Stream;

/** How a plugin speaks to the game, from any thread. */
public final class Replies {
    private Replies() {}

    /** Tells the listener of the named plugin what has happened. */
    public static native void report(String plugin, int code, String message);

    /** Answers the callback whose handle came with a call. Only the first answer counts. */
    public static void answer(long handle, int code, Map<String, String> details, String message) {
        String[] keysAndValues = details.entrySet().stream()
            .flatMap(entry -> Stream.of(entry.getKey(), entry.getValue()))
            .toArray(String[]::new);
        deliver(handle, code, keysAndValues, message);
    }

    private static native void deliver(long handle, int code, String[] details, String message);
}
