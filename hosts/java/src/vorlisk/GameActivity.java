package vorlisk;

/**
 * The Java side's door to the game. Call the methods of an activity on one thread, which is then
 * the game's main thread.
 *
 * <p>A plugin is the class of its name in the package vorlisk.plugins, with a constructor that
 * takes no arguments. The game finds its methods by name and signature; a map is a Hashtable.
 */
public class GameActivity {
    static {
        System.loadLibrary("vorlisk");
    }

    /** Opens the window and starts the game's services. */
    public native boolean launch(String dataFolder);

    /** Adds Facebook to the social manager. Only the first call does anything. */
    public native void initializeSocialManager();

    /** Plays until the window is closed, and then saves. */
    public native boolean run();

    /** Ends {@link #run} as closing the window would. Any thread may call it. */
    public static native void requestExit();
}
