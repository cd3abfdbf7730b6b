package vorlisk;

/** Starts the game as an activity would. The plugins print the calls that they get. */
public class StartUp {
    public static void main(String[] arguments) {
        GameActivity activity = new GameActivity();
        System.out.println("launched: " + activity.launch(arguments[0]));
        activity.initializeSocialManager();
        activity.initializeSocialManager();
    }
}
